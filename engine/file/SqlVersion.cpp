/*
 * Reads the version and collation at fixed file offsets, without checking the page around them,
 * and sorts version values into engine versions by range.
 */
#include "SqlVersion.h"

namespace {

const short kFirst2005Version = 540;
const short kLast2005Version = 612;
const short kLowestAcceptedVersion = 500;
const short kHighestAcceptedVersion = 896;
const short kHighestServerVersion = 1999;

}  // namespace

short ReadBootVersionValue(CPageFile& file)
{
    BYTE value[2] = {0, 0};
    // A partial read counts as failure; its 0 lies below 500, so SqlVersionOfBootValue refuses it.
    if (file.ReadAt(kBootVersionOffset, value, sizeof(value)) != sizeof(value))
        return 0;
    return (short)(value[0] | (value[1] << 8));
}

DWORD ReadBootCollation(CPageFile& file)
{
    BYTE value[4] = {0, 0, 0, 0};
    if (file.ReadAt(kBootCollationOffset, value, sizeof(value)) != sizeof(value))
        return 0;
    return (DWORD)value[0] | ((DWORD)value[1] << 8) | ((DWORD)value[2] << 16) | ((DWORD)value[3] << 24);
}

bool SqlVersionOfBootValue(short nValue, int& nVersion)
{
    if (nValue < kLowestAcceptedVersion || nValue > kHighestAcceptedVersion) {
        nVersion = kSqlVersionAutoDetect;
        return false;
    }
    // Values below 500 are already gone: 539 gives 2000, 612 gives 2005, 613 gives 2008.
    if (nValue < kFirst2005Version)
        nVersion = kSqlVersion2000;
    else if (nValue <= kLast2005Version)
        nVersion = kSqlVersion2005;
    else
        nVersion = kSqlVersion2008;
    return true;
}

bool IsServerVersionValue(short nValue)
{
    // 904 passes here, though SqlVersionOfBootValue refuses it.
    return nValue >= kLowestAcceptedVersion && nValue <= kHighestServerVersion;
}
