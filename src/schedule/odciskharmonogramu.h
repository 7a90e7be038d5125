// The fingerprint of a schedule: the MD5 digest of the one-line
// descriptions of all its operation fields (order by order, process by
// process, field by field, nothing between them) in Windows-1250 bytes.
// Equal fingerprints mean schedules whose fields read the same, whatever
// their names, numbers and ratings; break fields do not count.
//
// Not kept up to date: the builders of complete schedules call SetMD5.
//
// A search ranks many schedules that are soon dropped: it takes only a
// quick 64-bit hash of the same bytes (OdlozMD5, skrottekstu.h), worked out
// from the parts of the fields' lines kept from schedule to schedule, and
// leaves the digest owed until it is read (OdciskMD5); by then the
// schedule's fields still read as they did, since a ranked schedule is not
// placed in again. Different hashes mean different fingerprints, so two
// ranked schedules are told apart without either digest.
#pragma once
#include <QString>

#include "platform/sprawdzanie.h"

class THarm_RS;

// MD5str := 32 upper-case hexadecimal digits of the schedule's fields as
// they are now.
void SetMD5(THarm_RS& wh);
// The quick hash of the schedule's fields as they are now; MD5str owed.
// The hash stays known once the digest is worked out.
void OdlozMD5(THarm_RS& wh);
// MD5str, worked out first when it is owed.
const QString& OdciskMD5(const THarm_RS& wh);
// Whether the fingerprints are equal: different quick hashes, where both
// are known, answer at once; otherwise the digests are compared.
bool TeSameOdciski(const THarm_RS& wh1, const THarm_RS& wh2);

// For tests: while `sprawdzaj` is set, an owed digest is also worked out
// at once and compared with the one worked out when read, every quick hash
// is also worked out from the bytes themselves, and every answer of the
// quick hashes is checked against the digests; the comparisons and those
// that differ are counted.
TSprawdzanie& SprawdzanieOdciskow();
