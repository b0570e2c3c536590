/*
 * Keeps runtime classes in an array and turns a rule id back into a class or a new rule.
 * RegisterRule fills the array, and CreateRule goes through GetRuleClass, so both share one range
 * check.
 */
#include "UIXRecurrenceRuleRegistrator.h"
#include "UIXRecurrenceBaseRule.h"

IMPLEMENT_DYNCREATE(CUIXRecurrenceRuleRegistrator, CObject)

CUIXRecurrenceRuleRegistrator::CUIXRecurrenceRuleRegistrator() = default;

CUIXRecurrenceRuleRegistrator::~CUIXRecurrenceRuleRegistrator() = default;

int CUIXRecurrenceRuleRegistrator::RegisterRule(CRuntimeClass* pClass)
{
    if (pClass == NULL || !pClass->IsDerivedFrom(RUNTIME_CLASS(CUIXRecurrenceBaseRule)))
        return 0;
    return (int)m_arRules.Add(pClass) + 1;
}

CRuntimeClass* CUIXRecurrenceRuleRegistrator::GetRuleClass(DWORD dwID) const
{
    // Ids start at 1: with four classes, id 4 reads index 3, while 0 and 5 give NULL.
    if (dwID == 0 || dwID > (DWORD)m_arRules.GetSize())
        return NULL;
    return m_arRules[dwID - 1];
}

CUIXRecurrenceBaseRule* CUIXRecurrenceRuleRegistrator::CreateRule(DWORD dwID) const
{
    CRuntimeClass* pClass = GetRuleClass(dwID);
    if (pClass == NULL)
        return NULL;
    CUIXRecurrenceBaseRule* pRule = DYNAMIC_DOWNCAST(CUIXRecurrenceBaseRule, pClass->CreateObject());
    if (pRule != NULL)
        pRule->SetID(dwID);
    return pRule;
}
