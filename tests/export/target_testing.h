// A live target that records every statement the export sends, for tests of the live path:
//   RecordingConnection - stands behind CADODatabase; fails each statement that contains a chosen text, as the
//                         server would, with the server's kind of description
//   SplitScript         - a script file's statements, split at the GO lines their writers put after them
//   ObjectScriptStatements - the statements of Object.sql as the live target receives them
#pragma once
#include <string>
#include <vector>

#include "ADODatabase.h"
#include "com_testing.h"

class RecordingConnection : public ITargetConnection
{
public:
    explicit RecordingConnection(std::vector<std::wstring>& statements) : m_Statements(statements) {}

    bool IsOpen() override { return true; }
    void Open(const _bstr_t&) override {}
    void Execute(const _bstr_t& statement) override
    {
        std::wstring text = static_cast<const wchar_t*>(statement);
        m_Statements.push_back(text);
        for (const std::wstring& failing : failWhenContaining) {
            if (text.find(failing) != std::wstring::npos)
                _com_raise_error(static_cast<HRESULT>(0x80040E14),
                                 MakeErrorInfo(L"Microsoft OLE DB Provider for SQL Server", failureDescription.c_str()));
        }
    }
    void Close() override {}

    std::vector<std::wstring> failWhenContaining;
    std::wstring failureDescription = L"Violation of PRIMARY KEY constraint 'PK_T'.";

private:
    std::vector<std::wstring>& m_Statements;
};

// The statements of a script text: the pieces between the separators, without empty ones.
inline std::vector<std::wstring> SplitScript(const std::wstring& text, const std::wstring& separator)
{
    std::vector<std::wstring> pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        std::wstring piece = text.substr(start, at == std::wstring::npos ? std::wstring::npos : at - start);
        if (!piece.empty())
            pieces.push_back(piece);
        if (at == std::wstring::npos)
            return pieces;
        start = at + separator.size();
    }
}

// The statements of Object.sql's text as the live target gets them: split at the GO lines, each without the
// comment closer the script puts after a text it cannot end itself, empty pieces and the closing GO left out.
inline std::vector<std::wstring> ObjectScriptStatements(const std::wstring& text)
{
    std::vector<std::wstring> statements;
    for (std::wstring piece : SplitScript(text, L"\r\nGO\r\n")) {
        const std::wstring end = L"\r\n--'";
        if (piece.size() >= end.size() && piece.compare(piece.size() - end.size(), end.size(), end) == 0)
            piece.erase(piece.size() - end.size());
        if (!piece.empty() && piece != L"\r\nGO")
            statements.push_back(piece);
    }
    return statements;
}
