#pragma once
// A temporary database (encrypted with the program's key) built from a schema
// text, installed as the program's
// connection (SQLiteDB) for the life of the object, with a raw handle on the
// same file to prepare, run and read statements without the connection's
// conversions.
#include <memory>
#include <string>

#include "core/uSuperObject.h"
#include "support/TestDB.h"

struct sqlite3;

class TSchemaTestDB {
public:
  explicit TSchemaTestDB(const std::string& schemaSql);
  ~TSchemaTestDB();
  TSchemaTestDB(const TSchemaTestDB&) = delete;
  TSchemaTestDB& operator=(const TSchemaTestDB&) = delete;

  // Prepares every statement of the text (none is run); "" when all are
  // valid, else the engine's message and the failing statement.
  std::string PrepareAll(const std::string& sql);
  // Runs the text in one go; throws std::runtime_error with the message.
  void Exec(const std::string& sql);
  // Rows of a query, values as stored (integers, reals, texts).
  ISuperObject Query(const std::string& sql);
  const std::string& Path() const { return path_; }

private:
  TTempDir dir_;
  std::string path_;
  sqlite3* raw_ = nullptr;
  std::unique_ptr<TSQLiteDB> conn_;
  TSQLiteDB* previous_ = nullptr;
};
