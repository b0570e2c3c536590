// The rule classes the planner knows, in registration order: every planner control registers the four kinds,
// so positions 1 to 4 hold daily, weekly, monthly and yearly, the order of their rule ids. The one instance,
// g_RecurrenceRuleRegistrator, lives for the whole process; it does not own the class records.
//   CUIXRecurrenceRuleRegistrator
#pragma once
#include <afxtempl.h>

class CUIXRecurrenceBaseRule;

class CUIXRecurrenceRuleRegistrator : public CObject
{
    DECLARE_DYNCREATE(CUIXRecurrenceRuleRegistrator)
public:
    CUIXRecurrenceRuleRegistrator();
    virtual ~CUIXRecurrenceRuleRegistrator();

    // Appends a class derived from the base rule and answers its 1-based position; 0 (nothing stored) for
    // NULL or another class. A class already present is appended again.
    int RegisterRule(CRuntimeClass* pClass);

    int GetCount() const { return (int)m_arRules.GetSize(); }
    // The class at a 1-based position (a rule id), NULL when no entry holds it.
    CRuntimeClass* GetRuleClass(DWORD dwID) const;
    // A new rule of the class at the position, carrying the position as its rule id; NULL when no entry holds
    // it. The caller owns the rule.
    CUIXRecurrenceBaseRule* CreateRule(DWORD dwID) const;

protected:
    CArray<CRuntimeClass*, CRuntimeClass*> m_arRules;
};

extern CUIXRecurrenceRuleRegistrator g_RecurrenceRuleRegistrator;
