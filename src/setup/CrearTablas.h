#pragma once

namespace setup
{

class SetupDb;

// Step 1 of the run: this return's ten annex families (stored, working and sent tables with
// their keys). Every table is tested by itself and made when missing, so a family whose
// stored table exists still gets a missing working or sent twin. Each table and its key
// are made in one transaction.
void CrearTablasFormulario(SetupDb& s);

// Step 2: the families carried over from earlier editions, the mining and hydrocarbon
// families, F925BALCUEN and EFCONTROLNS where missing (each table tested by itself, as in
// step 1); TMPACTA made again empty; the keys of ACTA and HACTA made again.
void CrearTablasAnexos(SetupDb& s);

// Drops TMPACTA (when present) and makes it again with its key, in one transaction.
void RehacerTmpActa(SetupDb& s);
// Gives ACTA (or HACTA) its key PK_ACTA (PK_HACTA), dropping a key named so or named
// "PrimaryKey". When the rows would break the new key the table keeps its rows and its
// old key, and the run says so. A table that already has the right key is left alone.
void RehacerClaveActa(SetupDb& s, bool enviadas);

} // namespace setup
