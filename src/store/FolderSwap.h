#pragma once

#include <QString>

namespace tw::store {

// Gives the two folders each other's names in one step (Linux renameat2 with RENAME_EXCHANGE,
// which ext4, XFS, Btrfs and tmpfs carry out): at no moment is either name missing or a mix of
// both. False, and *why says so, where the system or the file system cannot (other systems,
// other file systems, folders on two file systems, a parent folder that does not allow it).
bool exchangeFolders(const QString& first, const QString& second, QString* why);

// Whether this system can exchange two folders in one step at all; a file system may still refuse.
bool systemExchangesFolders();

// Gives `copy` the owner, group, permission bits and extended attributes (access control lists
// among them) of `original`. False, and *why says what could not be given, where the user may
// not (another user's folder) or the file system keeps no such attributes.
bool giveFolderAccessOf(const QString& original, const QString& copy, QString* why);

// Whether the two paths are on one file system (a rename between them can work).
bool onOneFileSystem(const QString& first, const QString& second);

} // namespace tw::store
