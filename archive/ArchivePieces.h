// An archive cut into pieces of a chosen size (where diskettes once held one
// piece each) and joined back. The pieces are the archive's bytes in order:
// all but the last are named like the target with ".Z0", ".Z1", ..., the
// last (or only) one with ".ZIP"; a remaining size equal to the piece size
// still fits into one ".ZIP".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// target with its extension replaced by ext (".Z0", ".ZIP").
std::string PieceName(const std::string& target, const std::string& ext);
// Copies archive into pieces of at most pieceSize bytes beside target (its
// directory made when missing) and gives their names in order. Pieces of an older set under the same name are
// deleted first, so a join never takes a stale one; when a piece cannot be
// written, the ones written are deleted again. Throws EInOutError.
std::vector<std::string> WriteArchivePieces(const std::string& archive, const std::string& target,
                                            std::uint64_t pieceSize);
// Joins the pieces of which firstPiece is one (any of them; its ".Z0" or
// ".ZIP" is looked up without regard to case) into tempFile. A missing
// piece (also one missing before the ".ZIP", as its end record tells) is
// asked for (OK looks again; Abbrechen stops with EInOutError "Einlesen der
// Archiv-Datei wurde abgebrochen: a.Z1 fehlt.", naming the missing piece).
void JoinArchivePieces(const std::string& firstPiece, const std::string& tempFile);
// The chosen file is the first of several pieces (its extension is ".Z0").
bool IsFirstPiece(const std::string& path);
