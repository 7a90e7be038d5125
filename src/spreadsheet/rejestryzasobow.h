// The resource registers: every block of every resource's ledger, the
// rating of every worker competence and workstation over the rating range,
// and every rating block in detail, as one workbook whose tabs read
// "Competences details", "Competences", "BlockChain records". Resources are
// visited as the workstations, then the workers. The rows come from the
// ledger's row writers; every value is a text.
#pragma once

class TArkuszPamieci;
class TSkoroszyt;

// Through the export frame: the external-data window opened, its gauge at
// 0 before the dialog, 10, 40, 70 and 100 while writing and 0 at the end,
// "Zakończono tworzenie Rejestrów zasobów: ".
void ExportResourceRegisters();

void BudujRejestryZasobow(TSkoroszyt& skoroszyt);

void WriteBlockChainRecordsSheet(TArkuszPamieci& arkusz);
void WriteCompetencesSheet(TArkuszPamieci& arkusz);
void WriteCompetenceDetailsSheet(TArkuszPamieci& arkusz);
