// libzip's error codes as German sentences a user can act on, in one place:
// a damaged entry (CRC), a cut-off archive, an encrypted entry, a file that
// is no zip at all. libzip's own English texts never reach the user.
#pragma once

#include <string>

// The reason for an archive that cannot be opened: code is libzip's
// ZIP_ER_* from zip_open. A file that starts like a zip but has no central
// directory was cut off; one that does not is no zip.
std::string ZipOpenFailure(const std::string& path, int code, int systemError);
// The reason one entry cannot be read (ZIP_ER_* from zip_fopen or zip_fread)
// or an archive cannot be written (zip_close).
std::string ZipEntryFailure(int code, int systemError);
// For an entry whose encryption method is not ZIP_EM_NONE.
extern const char* const kEncryptedEntry;
