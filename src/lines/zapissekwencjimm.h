// The line's results back to its planners as workbooks, through the export
// frame: the order table of a schedule ("Obciążenie stanowisk": on which
// table each scheduled order starts) and the cycle description of the
// programme's first order ("Cykl"). The handler's methods write the files;
// these fill one sheet each.
#pragma once

class TArkuszPamieci;
class THarm_RS;

// Headers "Zlecenie" and "Stół", then a row per scheduled order: its name
// and, when it has a main process, the 1-based position of its first
// field's workstation in the production system's list ("0" when it is not
// there). EEksportSkoroszytu for an order with a main process whose first
// process or first field is missing.
void WriteOrderTableSheet(const THarm_RS& wh, TArkuszPamieci& arkusz);
