// Helpers of the toolbar tests:
//   WorkspaceScope     - while it lives, a workspace of the given data version is the host's
//   MenuHashScope      - while it lives, the menu hash stores or loads a bar (its InProgress flag is set)
//   CommandImagesScope - the command manager and the toolbars' default images start empty and end empty
//   StoreToBytes       - the bytes an archive writes; LoadFromBytes reads them back
//   ArchiveBytes       - a byte image built field by field, as the class library's archive writes them
//   PrintTo(CString)   - strings print as their text in failure messages
//   FillBar            - buttons from a layout text: a letter per command, '|' per separator
#pragma once
#include "UIXCommandManager.h"
#include "UIXMenuHash.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXWorkspace.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Strings print as their text in failure messages.
inline void PrintTo(const CString& str, std::ostream* os)
{
    *os << '"' << (const char*)CStringA(str) << '"';
}

class WorkspaceScope
{
public:
    WorkspaceScope(int nMajor, int nMinor) : m_pSaved(CUIXWorkspace::instance)
    {
        m_workspace.DataVersionMajor = nMajor;
        m_workspace.DataVersionMinor = nMinor;
        CUIXWorkspace::instance = &m_workspace;
    }
    ~WorkspaceScope() { CUIXWorkspace::instance = m_pSaved; }

    CUIXWorkspace m_workspace;

private:
    CUIXWorkspace* m_pSaved;
};

class MenuHashScope
{
public:
    MenuHashScope() { CUIXMenuHash::GetInstance()->InProgress = TRUE; }
    ~MenuHashScope() { CUIXMenuHash::GetInstance()->InProgress = FALSE; }
};

class CommandImagesScope
{
public:
    CommandImagesScope() { Clear(); }
    ~CommandImagesScope() { Clear(); }

private:
    static void Clear()
    {
        CUIXCommandManager::GetInstance()->ClearAllCmdImages();
        CUIXToolBar::DefaultImages.RemoveAll();
        CUIXToolBar::NonPermittedCommands.RemoveAll();
    }
};

// The bar's entries as text: a letter per button (its id less nFirstCmd, from 'A'), '|' per separator, '>' for the
// customize button.
inline std::string ButtonLayout(const CUIXToolBar& bar, UINT nFirstCmd)
{
    std::string text;
    for (int i = 0; i < bar.GetCount(); i++) {
        CUIXToolbarButton* pButton = bar.GetButton(i);
        if (pButton == (CUIXToolbarButton*)bar.CustomizeButton)
            text += '>';
        else if (pButton->IsSeparator())
            text += '|';
        else
            text += (char)('A' + (pButton->CommandId - nFirstCmd));
    }
    return text;
}

inline std::vector<BYTE> StoreToBytes(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    ULONGLONG nLength = file.GetLength();
    BYTE* pData = file.Detach();
    std::vector<BYTE> bytes(pData, pData + nLength);
    free(pData);
    return bytes;
}

inline void LoadFromBytes(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(const_cast<BYTE*>(bytes.data()), (UINT)bytes.size());
    CArchive ar(&file, CArchive::load);
    read(ar);
    ar.Close();
}

class ArchiveBytes
{
public:
    ArchiveBytes& Int(int n)
    {
        for (int i = 0; i < 4; i++)
            bytes.push_back((BYTE)((unsigned)n >> (8 * i)));
        return *this;
    }
    // The archive's string form: 0xFF, 0xFFFE (UTF-16 follows), the length in a byte, the code units.
    ArchiveBytes& String(const wchar_t* psz)
    {
        size_t n = wcslen(psz);
        bytes.insert(bytes.end(), {0xFF, 0xFE, 0xFF, (BYTE)n});
        for (size_t i = 0; i < n; i++) {
            bytes.push_back((BYTE)(psz[i] & 0xFF));
            bytes.push_back((BYTE)(psz[i] >> 8));
        }
        return *this;
    }

    std::vector<BYTE> bytes;
};

// Adds a button per letter of the layout (command uiFirstCmd + letter - 'A', with the image) and a separator
// per '|'.
inline void FillBar(CUIXToolBar& bar, const char* layout, UINT uiFirstCmd, int iImage = -1)
{
    for (const char* p = layout; *p; p++) {
        if (*p == '|') {
            auto* pSeparator = new CUIXToolbarButton;
            pSeparator->Style = TBBS_SEPARATOR;
            bar.InsertButton(pSeparator);
        } else
            bar.InsertButton(new CUIXToolbarButton(uiFirstCmd + (*p - 'A'), iImage));
    }
}
