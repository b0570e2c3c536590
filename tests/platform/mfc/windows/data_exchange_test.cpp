// Dialog data exchange between members and child controls, with validation failures reported once.
#include "windows_test_support.h"

namespace {

// The radio ids must stay consecutive, because the tests address the group as the range RADIO1 to
// RADIO3. MakeChild also derives a control's position from its id, counting from 100.
enum { IDC_FORM_NAME = 101, IDC_FORM_COUNT = 102, IDC_FORM_SIZE = 103, IDC_FORM_RATIO = 104, IDC_FORM_CHECK = 105, IDC_FORM_RADIO1 = 106,
       IDC_FORM_RADIO2 = 107, IDC_FORM_RADIO3 = 108 };

// A popup window with one control for each kind of exchange. The tests set members or controls and
// call UpdateData, which runs DoDataExchange in the chosen direction.
class FormWnd : public CWnd
{
public:
    CString m_strName;
    int m_nCount = 0;
    UINT m_nSize = 0;
    double m_dRatio = 0;
    int m_nCheck = 0;
    // Zero-based index within the radio group; -1 means that no button is chosen.
    int m_nRadio = -1;
    // High enough not to interfere, except where a test lowers it.
    int m_nMaxName = 100;
    CWnd m_ctlName;

    // Creates the form first, since the controls need its handle as their parent. DDX_Radio starts
    // at a button with WS_GROUP and walks to the next control that has it, so the creation order
    // and the closing static control define the group.
    BOOL CreateForm()
    {
        if (!CreateEx(0, TestWndClass(), _T("form"), WS_POPUP, 0, 0, 300, 300, NULL, NULL))
            return FALSE;
        MakeChild(_T("EDIT"), 0, IDC_FORM_NAME);
        MakeChild(_T("EDIT"), 0, IDC_FORM_COUNT);
        MakeChild(_T("EDIT"), 0, IDC_FORM_SIZE);
        MakeChild(_T("EDIT"), 0, IDC_FORM_RATIO);
        MakeChild(_T("BUTTON"), BS_AUTOCHECKBOX, IDC_FORM_CHECK);
        MakeChild(_T("BUTTON"), BS_AUTORADIOBUTTON | WS_GROUP, IDC_FORM_RADIO1);
        MakeChild(_T("BUTTON"), BS_AUTORADIOBUTTON, IDC_FORM_RADIO2);
        MakeChild(_T("BUTTON"), BS_AUTORADIOBUTTON, IDC_FORM_RADIO3);
        MakeChild(_T("STATIC"), WS_GROUP, 200);   // ends the radio group
        return TRUE;
    }

protected:
    // Stacks the controls 20 pixels apart by id: 101 lands at y = 20, 108 at y = 160. For a child
    // window the menu argument carries the control id.
    void MakeChild(LPCTSTR lpszClass, DWORD dwStyle, UINT nID)
    {
        ::CreateWindow(lpszClass, _T(""), WS_CHILD | dwStyle, 0, (int)(nID - 100) * 20, 100, 18, m_hWnd,
                       (HMENU)(UINT_PTR)nID, NULL, NULL);
    }
    // One list serves both directions, and pDX decides whether members go to the controls or come
    // back. A failed conversion or check throws, which UpdateData turns into FALSE. The lines
    // after the failure do not run, so their members keep their old values.
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Binds the member on the first exchange; later exchanges find it already attached.
        DDX_Control(pDX, IDC_FORM_NAME, m_ctlName);
        DDX_Text(pDX, IDC_FORM_NAME, m_strName);
        // Has to follow the exchange of the same control, because a failed check sends the focus
        // to the control exchanged last.
        DDV_MaxChars(pDX, m_strName, m_nMaxName);
        DDX_Text(pDX, IDC_FORM_COUNT, m_nCount);
        DDX_Text(pDX, IDC_FORM_SIZE, m_nSize);
        DDX_Text(pDX, IDC_FORM_RATIO, m_dRatio);
        DDX_Check(pDX, IDC_FORM_CHECK, m_nCheck);
        DDX_Radio(pDX, IDC_FORM_RADIO1, m_nRadio);
    }
};

class DataExchangeTest : public AppFixture
{
protected:
    // The base set-up comes first, so the application exists before the form is created.
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(m_form.CreateForm());
    }
    void TearDown() override
    {
        // Destroyed before the base tears down what the window relies on. The child controls go
        // with the form.
        m_form.DestroyWindow();
        AppFixture::TearDown();
    }
    CString Text(int nID)
    {
        CString str;
        m_form.GetDlgItemText(nID, str);
        return str;
    }

    FormWnd m_form;
};

TEST_F(DataExchangeTest, MembersToControlsAndBack)
{
    m_form.m_strName = _T("pubs");
    m_form.m_nCount = -42;
    // Above the largest int, 2147483647, so a signed conversion would show a negative number.
    m_form.m_nSize = 4000000000u;
    m_form.m_dRatio = 0.25;
    m_form.m_nCheck = 1;
    // Index 2 is the third button, IDC_FORM_RADIO3.
    m_form.m_nRadio = 2;
    ASSERT_TRUE(m_form.UpdateData(FALSE));
    EXPECT_STREQ(_T("pubs"), (LPCTSTR)Text(IDC_FORM_NAME));
    EXPECT_STREQ(_T("-42"), (LPCTSTR)Text(IDC_FORM_COUNT));
    EXPECT_STREQ(_T("4000000000"), (LPCTSTR)Text(IDC_FORM_SIZE));
    EXPECT_STREQ(_T("0.25"), (LPCTSTR)Text(IDC_FORM_RATIO));
    EXPECT_EQ(BST_CHECKED, m_form.IsDlgButtonChecked(IDC_FORM_CHECK));
    EXPECT_EQ(IDC_FORM_RADIO3, m_form.GetCheckedRadioButton(IDC_FORM_RADIO1, IDC_FORM_RADIO3));
    // DDX_Control bound the member to the control.
    EXPECT_EQ(m_form.GetDlgItem(IDC_FORM_NAME)->m_hWnd, m_form.m_ctlName.m_hWnd);
    EXPECT_EQ(&m_form.m_ctlName, CWnd::FromHandlePermanent(m_form.m_ctlName.m_hWnd));

    m_form.SetDlgItemText(IDC_FORM_NAME, _T("master"));
    // Blanks around a number are accepted, so this reads as 17.
    m_form.SetDlgItemText(IDC_FORM_COUNT, _T(" 17 "));
    m_form.SetDlgItemText(IDC_FORM_SIZE, _T("12"));
    m_form.SetDlgItemText(IDC_FORM_RATIO, _T("1.5"));
    m_form.CheckDlgButton(IDC_FORM_CHECK, BST_UNCHECKED);
    m_form.CheckRadioButton(IDC_FORM_RADIO1, IDC_FORM_RADIO3, IDC_FORM_RADIO2);
    ASSERT_TRUE(m_form.UpdateData(TRUE));
    EXPECT_STREQ(_T("master"), (LPCTSTR)m_form.m_strName);
    EXPECT_EQ(17, m_form.m_nCount);
    EXPECT_EQ(12u, m_form.m_nSize);
    EXPECT_DOUBLE_EQ(1.5, m_form.m_dRatio);
    EXPECT_EQ(0, m_form.m_nCheck);
    // The second button of the group has index 1.
    EXPECT_EQ(1, m_form.m_nRadio);
    EXPECT_TRUE(m_app.m_prompts.empty());
}

TEST_F(DataExchangeTest, BadNumbersFailWithOnePromptAndKeepTheMember)
{
    // Each row spoils one control: trailing letters, no text, a value too large, a minus sign on
    // an unsigned member, and a letter after a real number.
    struct Case {
        int nID;
        const TCHAR* text;
        UINT nPrompt;
    } cases[] = {
        { IDC_FORM_COUNT, _T("12abc"), AFX_IDP_PARSE_INT },
        { IDC_FORM_COUNT, _T(""), AFX_IDP_PARSE_INT },
        { IDC_FORM_COUNT, _T("99999999999"), AFX_IDP_PARSE_INT },   // out of int range
        { IDC_FORM_SIZE, _T("-1"), AFX_IDP_PARSE_UINT },
        { IDC_FORM_RATIO, _T("1.5x"), AFX_IDP_PARSE_REAL },
    };
    for (const Case& c : cases) {
        // Writing known good values to all controls first repairs the text spoilt by the previous
        // row, so exactly one control can fail.
        m_form.m_nCount = 5;
        m_form.m_nSize = 6;
        m_form.m_dRatio = 7;
        ASSERT_TRUE(m_form.UpdateData(FALSE));
        // The prompt count below must cover this row alone.
        m_app.m_prompts.clear();
        m_app.m_promptIds.clear();
        m_form.SetDlgItemText(c.nID, c.text);
        EXPECT_FALSE(m_form.UpdateData(TRUE)) << c.text;
        ASSERT_EQ(1u, m_app.m_promptIds.size()) << c.text;
        EXPECT_EQ(c.nPrompt, m_app.m_promptIds[0]) << c.text;
        if (c.nID == IDC_FORM_COUNT) {
            // The failed conversion has not touched the member: it still holds the 5 from above.
            EXPECT_EQ(5, m_form.m_nCount) << c.text;
        }
        // The focus went to the control that failed.
        EXPECT_EQ(m_form.GetDlgItem(c.nID)->m_hWnd, ::GetFocus()) << c.text;
    }
}

TEST_F(DataExchangeTest, MaxCharsLimitsTheEditAndValidates)
{
    m_form.m_nMaxName = 4;
    m_form.m_strName = _T("ab");
    ASSERT_TRUE(m_form.UpdateData(FALSE));
    // When members go to the controls, DDV_MaxChars passes the limit on to the edit control
    // instead of checking the text.
    EXPECT_EQ(4, (int)m_form.SendDlgItemMessage(IDC_FORM_NAME, EM_GETLIMITTEXT));

    // Text put in by the program is not limited: validation catches it.
    m_form.SendDlgItemMessage(IDC_FORM_NAME, EM_SETLIMITTEXT, 0);
    // Seven characters against a limit of four.
    m_form.SetDlgItemText(IDC_FORM_NAME, _T("toolong"));
    EXPECT_FALSE(m_form.UpdateData(TRUE));
    ASSERT_EQ(1u, m_app.m_promptIds.size());
    EXPECT_EQ((UINT)AFX_IDP_PARSE_STRING_SIZE, m_app.m_promptIds[0]);
}

} // namespace
