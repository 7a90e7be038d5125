// Access files (.mdb, .accdb) read through the unixODBC C API and the
// MDBTools driver: QtSql's ODBC driver cannot run a statement on it, and the
// driver reads but never writes.
#pragma once
#include <memory>

#include "platform/sesjabazy.h"

// The path goes into the connection string unquoted (the driver does not
// take a braced path), so a path holding ";" is refused.
std::unique_ptr<TSesjaBazy> OtworzSesjeAccess(const QString& plik);
