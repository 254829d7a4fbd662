#pragma once

#include "annexes/DetAjustesMH.h"

namespace annexes
{

// The deductions of a mining concession or hydrocarbon block: 10 amounts on one page, one row of
// TMPF941DEMINH; txtmonto(7) is the "Otros" register's total.
class DetDeduccionesMH : public DetAjustesMH
{
    Q_OBJECT
public:
    explicit DetDeduccionesMH(QWidget* parent = nullptr);
};

} // namespace annexes
