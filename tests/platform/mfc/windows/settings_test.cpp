// Application settings in the registry: HKEY_CURRENT_USER\Software\<key>\<profile>\<section>.
#include "windows_test_support.h"

namespace {

// SetUp and TearDown delete everything under this key, so the name must not be one that another
// program stores settings under.
const TCHAR kCompany[] = _T("WindowTestsCompany");
const TCHAR kApp[] = _T("WindowTestsApp");

class SettingsTest : public AppFixture
{
protected:
    // Starts from an empty key: values left by a run that stopped before TearDown would otherwise
    // replace the defaults that tests expect.
    void SetUp() override
    {
        AppFixture::SetUp();
        ::RegDeleteTree(HKEY_CURRENT_USER, CString(_T("Software\\")) + kCompany);
        // CWinApp keeps this name as a C heap string, so it is replaced with a free and _tcsdup
        // pair. This must come before SetRegistryKey, which takes the profile name from it.
        free((void*)m_app.m_pszAppName);
        m_app.m_pszAppName = _tcsdup(kApp);
        // From here on the profile functions use the registry instead of an INI file.
        m_app.SetRegistryKey(kCompany);
    }
    void TearDown() override
    {
        ::RegDeleteTree(HKEY_CURRENT_USER, CString(_T("Software\\")) + kCompany);
        ::RegDeleteKey(HKEY_CURRENT_USER, CString(_T("Software\\")) + kCompany);
        AppFixture::TearDown();
    }

    // Reads a value straight from the registry, to check where the library put it.
    bool RawValue(LPCTSTR lpszSection, LPCTSTR lpszEntry, DWORD& dwType, std::vector<BYTE>& data)
    {
        // Goes around CWinApp, so a mistake made equally in its write and read functions still
        // shows. dwType and data are meaningful only when the result is true.
        CString strKey;
        strKey.Format(_T("Software\\%s\\%s\\%s"), kCompany, kApp, lpszSection);
        HKEY hKey = NULL;
        if (::RegOpenKeyEx(HKEY_CURRENT_USER, strKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return false;
        DWORD cb = 0;
        // Asks for the size first: without a buffer the call only sets the type and cb, for
        // example 4 for a DWORD. The second call then fills a buffer of that size.
        LONG lResult = ::RegQueryValueEx(hKey, lpszEntry, NULL, &dwType, NULL, &cb);
        if (lResult == ERROR_SUCCESS) {
            data.resize(cb);
            lResult = ::RegQueryValueEx(hKey, lpszEntry, NULL, &dwType, data.data(), &cb);
        }
        ::RegCloseKey(hKey);
        return lResult == ERROR_SUCCESS;
    }
};

TEST_F(SettingsTest, RegistryKeyNamesCompanyAndProfile)
{
    EXPECT_STREQ(kCompany, m_app.m_pszRegistryKey);
    EXPECT_STREQ(kApp, m_app.m_pszProfileName);
    // SetUp removed the tree, so the section is there because GetSectionKey creates it. The caller
    // owns the returned handle and closes it.
    HKEY hKey = m_app.GetSectionKey(_T("Workspace"));
    ASSERT_NE(nullptr, hKey);
    ::RegCloseKey(hKey);
    // EXPECT lets the test go on after a failed open, so the NULL start value decides whether
    // there is a handle to close.
    HKEY hCheck = NULL;
    EXPECT_EQ(ERROR_SUCCESS, ::RegOpenKeyEx(HKEY_CURRENT_USER,
                                            _T("Software\\WindowTestsCompany\\WindowTestsApp\\Workspace"), 0,
                                            KEY_READ, &hCheck));
    if (hCheck != NULL)
        ::RegCloseKey(hCheck);
}

TEST_F(SettingsTest, IntegersAreDwordValues)
{
    // Nothing is stored yet, so the default comes back. The later read passes 215 again, so 216
    // can only come from the registry.
    EXPECT_EQ(215u, m_app.GetProfileInt(_T("Workspace"), _T("ApplicationLook"), 215));
    ASSERT_TRUE(m_app.WriteProfileInt(_T("Workspace"), _T("ApplicationLook"), 216));
    EXPECT_EQ(216u, m_app.GetProfileInt(_T("Workspace"), _T("ApplicationLook"), 215));
    ASSERT_TRUE(m_app.WriteProfileInt(_T("Workspace"), _T("Negative"), -3));
    // The value is read back as unsigned: -3 has the 32-bit pattern 0xFFFFFFFD, which is
    // 4294967293 as a UINT.
    EXPECT_EQ((UINT)-3, m_app.GetProfileInt(_T("Workspace"), _T("Negative"), 0));

    DWORD dwType = 0;
    std::vector<BYTE> raw;
    ASSERT_TRUE(RawValue(_T("Workspace"), _T("ApplicationLook"), dwType, raw));
    EXPECT_EQ((DWORD)REG_DWORD, dwType);
    ASSERT_EQ(4u, raw.size());
    // The bytes are stored lowest first: 216 is D8 00 00 00. The size check above must stay fatal,
    // because it guards these four indexes.
    EXPECT_EQ(216, raw[0] | raw[1] << 8 | raw[2] << 16 | raw[3] << 24);
}

TEST_F(SettingsTest, IntegerReadOfAnotherTypeGivesTheDefault)
{
    ASSERT_TRUE(m_app.WriteProfileString(_T("S"), _T("Text"), _T("12")));
    // The text looks like a number but is not converted: the stored type decides, so the result is
    // 7 and not 12.
    EXPECT_EQ(7u, m_app.GetProfileInt(_T("S"), _T("Text"), 7));
}

TEST_F(SettingsTest, StringsRoundTripAndCanBeDeleted)
{
    const TCHAR* values[] = { _T(""), _T("C:\\Temp\\x.mdf"), _T("long ") _T("value with unicode \x00e9\x4e2d") };
    // Each pass overwrites the same entry, so the raw check after the loop sees the last value.
    for (const TCHAR* value : values) {
        ASSERT_TRUE(m_app.WriteProfileString(_T("Recent"), _T("File1"), value));
        EXPECT_STREQ(value, (LPCTSTR)m_app.GetProfileString(_T("Recent"), _T("File1"), _T("default")));
    }
    DWORD dwType = 0;
    std::vector<BYTE> raw;
    ASSERT_TRUE(RawValue(_T("Recent"), _T("File1"), dwType, raw));
    EXPECT_EQ((DWORD)REG_SZ, dwType);

    // A NULL value deletes the entry, a NULL entry the whole section.
    ASSERT_TRUE(m_app.WriteProfileString(_T("Recent"), _T("File1"), NULL));
    EXPECT_STREQ(_T("default"), (LPCTSTR)m_app.GetProfileString(_T("Recent"), _T("File1"), _T("default")));
    // File1 is already deleted, so a second entry is needed to show that removing the section
    // takes its values along.
    ASSERT_TRUE(m_app.WriteProfileString(_T("Recent"), _T("File2"), _T("b")));
    ASSERT_TRUE(m_app.WriteProfileString(_T("Recent"), NULL, NULL));
    EXPECT_FALSE(RawValue(_T("Recent"), _T("File2"), dwType, raw));
}

TEST_F(SettingsTest, BinaryValuesRoundTripByteExact)
{
    // The zero byte and the bytes above 0x7F would come back changed if the data were treated as
    // text anywhere on the way.
    BYTE data[] = { 0x00, 0xFF, 0x10, 0x80, 0x7F, 0x01 };
    ASSERT_TRUE(m_app.WriteProfileBinary(_T("Layout"), _T("Rect"), data, sizeof(data)));
    LPBYTE pRead = NULL;
    UINT nBytes = 0;
    // The function allocates the buffer with new[], so the caller must release it with delete[].
    ASSERT_TRUE(m_app.GetProfileBinary(_T("Layout"), _T("Rect"), &pRead, &nBytes));
    // Fatal on a mismatch, so that memcmp never runs past the end of data.
    ASSERT_EQ(sizeof(data), nBytes);
    EXPECT_EQ(0, memcmp(data, pRead, nBytes));
    delete[] pRead;

    DWORD dwType = 0;
    std::vector<BYTE> raw;
    ASSERT_TRUE(RawValue(_T("Layout"), _T("Rect"), dwType, raw));
    EXPECT_EQ((DWORD)REG_BINARY, dwType);

    // Missing values answer FALSE and no buffer.
    pRead = (LPBYTE)1;
    // pRead holds a dummy address and nBytes is still 6 from the read above, so the checks pass
    // only if the failing call resets both.
    EXPECT_FALSE(m_app.GetProfileBinary(_T("Layout"), _T("Missing"), &pRead, &nBytes));
    EXPECT_EQ(nullptr, pRead);
    EXPECT_EQ(0u, nBytes);
}

TEST_F(SettingsTest, RecentFileListIsReadAndWrittenThroughTheProfile)
{
    // The entries must exist before LoadStdProfileSettings, which reads them into the list in
    // memory.
    ASSERT_TRUE(m_app.WriteProfileString(_T("Recent File List"), _T("File1"), _T("C:\\a.mdf")));
    ASSERT_TRUE(m_app.WriteProfileString(_T("Recent File List"), _T("File2"), _T("C:\\b.mdf")));
    m_app.LoadStdProfileSettings(4);
    // The list goes from a, b to b, a, and the next call makes it c, b, a. The registry keeps the
    // old order until SaveStdProfileSettings writes the list back.
    m_app.AddToRecentFileList(_T("C:\\b.mdf"));   // already listed: moves to the top
    m_app.AddToRecentFileList(_T("C:\\c.mdf"));
    m_app.SaveStdProfileSettings();
    EXPECT_STREQ(_T("C:\\c.mdf"), (LPCTSTR)m_app.GetProfileString(_T("Recent File List"), _T("File1")));
    EXPECT_STREQ(_T("C:\\b.mdf"), (LPCTSTR)m_app.GetProfileString(_T("Recent File List"), _T("File2")));
    EXPECT_STREQ(_T("C:\\a.mdf"), (LPCTSTR)m_app.GetProfileString(_T("Recent File List"), _T("File3")));
    EXPECT_STREQ(_T(""), (LPCTSTR)m_app.GetProfileString(_T("Recent File List"), _T("File4")));
}

} // namespace
