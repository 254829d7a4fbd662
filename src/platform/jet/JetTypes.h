#pragma once

namespace jet
{

// Record-set types (DAO's values).
enum RecordsetType { dbOpenTable = 1, dbOpenDynaset = 2, dbOpenSnapshot = 4, dbOpenForwardOnly = 8 };

// Options of Database::Execute (DAO's values; combine with |).
enum ExecuteOption { dbInconsistent = 16, dbFailOnError = 128, dbSeeChanges = 512 };

// Jet field types as DAO numbers them. Jet DDL's INTEGER is a dbLong; SHORT/SMALLINT is dbInteger.
enum DataType {
    dbBoolean = 1,
    dbByte = 2,
    dbInteger = 3,
    dbLong = 4,
    dbCurrency = 5,
    dbSingle = 6,
    dbDouble = 7,
    dbDate = 8,
    dbText = 10,
    dbMemo = 12,
};

} // namespace jet
