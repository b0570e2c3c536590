// Record decoding by the engine object: the record decoder (RecordDecoder.h) with the engine's large-value readers.
#include "CorvaneSQLParser.h"
#include "RecordDecoder.h"

namespace {

// Hands complex values to the engine's large-value readers: varbinary to the row-overflow reader, every other
// type to the chain reader (both read either pointer form).
class CEngineSpiller : public IComplexValueSpiller
{
public:
    explicit CEngineSpiller(CCorvaneSQLParser& engine) : m_Engine(engine) {}

    CString SpillComplexValue(const BYTE* pValue, UINT nLength, UINT nType, ELargeValueResult& eResult) override
    {
        if (nType == kSqlTypeVarBinary)
            return m_Engine.SpoolRowOverflowValue(pValue, nLength, &eResult);
        return m_Engine.SpoolLobChain(pValue, nLength, &eResult);
    }

private:
    CCorvaneSQLParser& m_Engine;
};

// Counts the values of a record that could not be read whole, with their column's name.
class CValueDamage : public IRecordDamageSink
{
public:
    CValueDamage(CDamageReport& report, const ST_TableDefinition& table) : m_Report(report), m_Table(table) {}

    void OnValueDamaged(size_t nColumn, EDamageReason eReason) override
    {
        const CStringArray& names = m_Table.m_Columns.m_Names;
        m_Report.AddValue(eReason, (INT_PTR)nColumn < names.GetSize() ? names[(INT_PTR)nColumn] : CString());
    }

private:
    CDamageReport& m_Report;
    const ST_TableDefinition& m_Table;
};

}  // namespace

ERecordParse CCorvaneSQLParser::DecodeRecord(UINT nRecordOffset, const BYTE* pPage, ST_TableDefinition* pTable,
                                             ROWS& row)
{
    if (pPage == nullptr || pTable == nullptr)
        return kRecordDamaged;
    std::vector<ST_ColumnPlacement> columns;
    ResolveColumnPlacements(*pTable, m_nSqlVersion, columns);
    return DecodeResolvedRecord(nRecordOffset, pPage, *pTable, columns, row);
}

ERecordParse CCorvaneSQLParser::DecodeResolvedRecord(UINT nRecordOffset, const BYTE* pPage,
                                                     const ST_TableDefinition& table,
                                                     const std::vector<ST_ColumnPlacement>& columns, ROWS& row)
{
    CEngineSpiller spiller(*this);
    CValueDamage damage(ActiveDamage(), table);
    ST_RecordDecodeContext context;
    context.nSqlVersion = m_nSqlVersion;
    context.bSpillEveryComplexValue = m_bExportMode;
    context.pSpiller = &spiller;
    context.pDamage = &damage;
    return DecodeRecordRow(pPage, nRecordOffset, columns, context, row);
}
