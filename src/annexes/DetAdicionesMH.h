#pragma once

#include "annexes/DetAjustesMH.h"

namespace annexes
{

// The additions of a mining concession or hydrocarbon block: 44 amounts on three pages, one row of
// TMPF941ADMINH; txtmonto(26) is the "Otros" register's total.
class DetAdicionesMH : public DetAjustesMH
{
    Q_OBJECT
public:
    explicit DetAdicionesMH(QWidget* parent = nullptr);
};

} // namespace annexes
