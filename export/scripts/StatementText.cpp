#include "StatementText.h"

CStatementText::CStatementText() : m_nColumn(0)
{
}

void CStatementText::Add(const CString& strToken, bool bBlank)
{
    const size_t nLength = static_cast<size_t>(strToken.GetLength());
    const size_t nBlank = bBlank && m_nColumn > 0 ? 1 : 0;
    if (m_nColumn > 0 && m_nColumn + nBlank + nLength > static_cast<size_t>(kMaxScriptLine)) {
        NewLine();
    } else if (nBlank != 0) {
        m_text += L' ';
        m_nColumn++;
    }
    m_text.append(static_cast<LPCWSTR>(strToken), nLength);
    m_nColumn += nLength;
}

void CStatementText::Add(const CSqlTokens& tokens)
{
    for (size_t i = 0; i < tokens.size(); i++)
        Add(tokens[i], i == 0 || BlankBetweenTokens(tokens[i - 1], tokens[i]));
}

void CStatementText::Raw(LPCTSTR pszText)
{
    for (LPCTSTR p = pszText; *p != 0; p++) {
        m_text += *p;
        m_nColumn = *p == _T('\n') ? 0 : *p == _T('\r') ? m_nColumn : m_nColumn + 1;
    }
}

void CStatementText::NewLine()
{
    m_text += L"\r\n";
    m_nColumn = 0;
}

CString CStatementText::Text() const
{
    return CString(m_text.c_str(), static_cast<int>(m_text.size()));
}
