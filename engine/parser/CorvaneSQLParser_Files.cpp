// The engine object's use of the temporary folder tree.
#include "CorvaneSQLParser.h"

#include "FileManager.h"

void CCorvaneSQLParser::ResetSqlFileFolder()
{
    RecreateSqlFileFolder();
}
