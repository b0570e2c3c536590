// SqlTypes.h - the SQL Server type ids, as the catalogs store them in a column's xtype (and, from SQL Server 2008
// on, in the low 16 bits of the utype of CLR types). The one list the engine, the export and the tests use.
// Contents: ESqlTypeId.
#pragma once

enum ESqlTypeId
{
    kSqlTypeImage = 34,
    kSqlTypeText = 35,
    kSqlTypeUniqueIdentifier = 36,
    kSqlTypeDate = 40,
    kSqlTypeTime = 41,
    kSqlTypeDateTime2 = 42,
    kSqlTypeDateTimeOffset = 43,
    kSqlTypeTinyInt = 48,
    kSqlTypeSmallInt = 52,
    kSqlTypeInt = 56,
    kSqlTypeSmallDateTime = 58,
    kSqlTypeReal = 59,
    kSqlTypeMoney = 60,
    kSqlTypeDateTime = 61,
    kSqlTypeFloat = 62,
    kSqlTypeSqlVariant = 98,
    kSqlTypeNText = 99,
    kSqlTypeBit = 104,
    kSqlTypeDecimal = 106,
    kSqlTypeNumeric = 108,
    kSqlTypeSmallMoney = 122,
    kSqlTypeBigInt = 127,
    kSqlTypeHierarchyId = 128,      // CLR types: the utype of a column whose xtype is kSqlTypeClr
    kSqlTypeGeometry = 129,
    kSqlTypeGeography = 130,
    kSqlTypeVarBinary = 165,
    kSqlTypeVarChar = 167,
    kSqlTypeBinary = 173,
    kSqlTypeChar = 175,
    kSqlTypeTimestamp = 189,
    kSqlTypeNVarChar = 231,
    kSqlTypeNChar = 239,
    kSqlTypeClr = 240,              // a CLR type's xtype in SysColPars (2008 and later read the utype instead)
    kSqlTypeXml = 241,
    kSqlTypeSysName = 256,          // sysname: read as nvarchar
    kSqlTypeBinaryAlias = 257,      // an id some catalogs give binary user types: read as varbinary
};
