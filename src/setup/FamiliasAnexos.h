#pragma once

#include "setup/DefinicionTabla.h"

#include <QList>
#include <QStringList>

namespace setup
{

// The layouts of every table decsetup creates: the annex families of this return, those
// carried over from earlier editions, the mining and hydrocarbon families, TMPACTA,
// F925BALCUEN and EFCONTROLNS (103 tables), and the creation order of its two steps.
namespace FamiliasAnexos
{

// Every table, each with its columns in order and its key (empty for TMPF947BALANCE).
const QList<TablaDef>& tablas();
// The layout of one table by name (case-insensitive); nullptr when it is not one of ours.
const TablaDef* tabla(const QString& nombre);

// Tables of this return's ten families, in creation order (step 1 of the run).
const QStringList& ordenFormulario();
// Tables carried over from earlier editions and the mining, hydrocarbon and single tables,
// in creation order (step 2 of the run). The entries "@TMPACTA" and "@ACTA" mark where
// TMPACTA is made again and where ACTA and HACTA are re-keyed.
const QStringList& ordenAnexos();

// The keys ACTA and HACTA are given on every run.
const TablaDef& claveActa(); // columns unused: name and key only
const TablaDef& claveHActa(); // idem

} // namespace FamiliasAnexos

} // namespace setup
