#pragma once
// A test-only oracle of the funds side: it recomputes, from the base rows
// alone (documents, fund headers and entries, subjects and record types),
// what every open item's residual and state, every partner's receivable and
// payable balance and every money account's movements must be, and reads the
// same figures as stored, so that a test can compare the two after each step.

#include <map>
#include <string>

#include "core/uSQLiteDB.h"

struct TFundsFigures {
  std::map<std::string, double> Residual;  // open item id -> residual
  std::map<std::string, int> ItemState;    // open item id -> State
  std::map<std::string, int> AppState;     // entry id "/" item id -> State of the application
  std::map<std::string, double> AR, AP;    // partner id -> balance
  std::map<std::string, double> AccMoves;  // account id -> Σ valid movements
};

class TFundsOracle {
 public:
  explicit TFundsOracle(TSQLiteDB& db) : FDB(db) {}
  // What the stored figures must be, recomputed from the base rows.
  TFundsFigures Expected();
  // What is stored (f_customer, c_customer, f_acc).
  TFundsFigures Stored();
  // Every difference between the two, one per line; empty when they agree.
  static std::string Diff(const TFundsFigures& want, const TFundsFigures& got);

 private:
  TSQLiteDB& FDB;
};
