// One task bar of a Gantt chart with its texts, dates, values and colours, as the Gantt item storage keeps and
// archives it; the chart that shows it is a host's. The values and the item data are 32 bits in every build, so
// an archive reads the same in the 32-bit and the 64-bit program.
//   CUIXGanttItem
#pragma once
#include <afxdisp.h>
#include <afxwin.h>

class CUIXGanttItemStorageBase;

class CUIXGanttItem : public CObject
{
    DECLARE_SERIAL(CUIXGanttItem)
public:
    // Starts now (local time) and lasts one day, in the default colours.
    CUIXGanttItem();
    virtual ~CUIXGanttItem();

    // In order: first text, start, finish, real value, values F, A, B, D, second text, the two colours,
    // values E and G, item data; numbers 32 bits, dates a 32-bit status and a double.
    virtual void Serialize(CArchive& ar) override;
    // Tells the storage that the item changed.
    virtual void Update();

    // Has the storage announce a change of the item (action 4) with the hint.
    void NotifyChanged(DWORD dwHint);

    CUIXGanttItemStorageBase* GetStorage() const { return m_pStorage; }
    void SetStorage(CUIXGanttItemStorageBase* pStorage) { m_pStorage = pStorage; }

    DWORD GetValueA() const { return m_dwValueA; }
    void SetValueA(DWORD dw) { m_dwValueA = dw; }
    DWORD GetValueB() const { return m_dwValueB; }
    void SetValueB(DWORD dw) { m_dwValueB = dw; }
    DWORD GetValueC() const { return m_dwValueC; }
    void SetValueC(DWORD dw) { m_dwValueC = dw; }
    DWORD GetValueD() const { return m_dwValueD; }
    void SetValueD(DWORD dw) { m_dwValueD = dw; }
    DWORD GetValueE() const { return m_dwValueE; }
    void SetValueE(DWORD dw) { m_dwValueE = dw; }
    DWORD GetValueF() const { return m_dwValueF; }
    void SetValueF(DWORD dw) { m_dwValueF = dw; }
    DWORD GetValueG() const { return m_dwValueG; }
    void SetValueG(DWORD dw) { m_dwValueG = dw; }
    const CString& GetName() const { return m_strName; }
    void SetName(const CString& str) { m_strName = str; }
    const CString& GetSecondText() const { return m_strSecond; }
    void SetSecondText(const CString& str) { m_strSecond = str; }
    const COleDateTime& GetStartTime() const { return m_dtStart; }
    const COleDateTime& GetFinishTime() const { return m_dtFinish; }
    void SetInterval(const COleDateTime& dtStart, const COleDateTime& dtFinish)
    {
        m_dtStart = dtStart;
        m_dtFinish = dtFinish;
    }
    double GetRealValue() const { return m_dblValue; }
    void SetRealValue(double dbl) { m_dblValue = dbl; }
    COLORREF GetPrimaryColor() const { return m_clrPrimary; }
    void SetPrimaryColor(COLORREF clr) { m_clrPrimary = clr; }
    COLORREF GetSecondaryColor() const { return m_clrSecondary; }
    void SetSecondaryColor(COLORREF clr) { m_clrSecondary = clr; }
    // The value FindItemByData compares.
    DWORD GetData() const { return m_dwData; }
    void SetData(DWORD dwData) { m_dwData = dwData; }

protected:
    CUIXGanttItemStorageBase* m_pStorage;
    DWORD m_dwValueA;
    DWORD m_dwValueB;
    DWORD m_dwValueC;
    DWORD m_dwValueD;
    DWORD m_dwValueE;
    CString m_strName;
    CString m_strSecond;
    COleDateTime m_dtStart;
    COleDateTime m_dtFinish;
    double m_dblValue;
    COLORREF m_clrPrimary;
    COLORREF m_clrSecondary;
    DWORD m_dwValueF;
    DWORD m_dwValueG;
    DWORD m_dwData;
};
