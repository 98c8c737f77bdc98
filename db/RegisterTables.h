// Further tables in the register's file (source.DB) that older databases
// lack: each is made at opening when missing, with its index. A database
// opened read-only stays without it, and its readers find nothing there.
#pragma once

#include <string>

class TAhnenDB;

bool HasRegisterTable(TAhnenDB& db, const std::string& table);
// The table's name qualified by the register's schema, for SQL.
std::string RegisterTable(const std::string& table);
// columns: the column list of CREATE TABLE; indexColumns: those of the index.
void EnsureRegisterTable(TAhnenDB& db, const std::string& table, const std::string& columns, const std::string& index,
                         const std::string& indexColumns);
