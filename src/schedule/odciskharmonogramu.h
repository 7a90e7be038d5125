// The fingerprint of a schedule: the MD5 digest of the one-line
// descriptions of all its operation fields (order by order, process by
// process, field by field, nothing between them) in Windows-1250 bytes.
// Equal fingerprints mean schedules whose fields read the same, whatever
// their names, numbers and ratings; break fields do not count.
//
// Not kept up to date: the builders of complete schedules call SetMD5.
#pragma once

class THarm_RS;

// MD5str := 32 upper-case hexadecimal digits of the schedule's fields as
// they are now.
void SetMD5(THarm_RS& wh);
