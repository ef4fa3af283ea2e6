#pragma once
// A seeded history of documents for the report tests, written through the
// real routes ("InvDBSave"/"ExSave" and "ExState") into the open test
// database of the signed-on book, from a fixed seed that a failing test
// prints.
//
// What it writes:
//   - master rows: three depots (two of one name), commodities (one sold in
//     boxes of 12 pieces, one with no purchase or sales unit, a service, a
//     batch-tracked and a serial-tracked one), partners (two customers of
//     one name, suppliers);
//   - documents over the given days: purchases 103 and sales 203, returns
//     123/223, purchase and sales orders 101/201 with partial deliveries
//     102/202 and returns 122/222 made from a delivery, transfers 299
//     (their in-lines 199), stock-check gains and losses 104/204, batch and
//     serial lines; some sales and purchases paid in part on the document
//     with a discount and an expense; some voided and some deleted
//     afterwards; in a book that audits by hand, some left unaudited and
//     some audited and un-audited again;
//   - invoices over some documents, written as rows (one of them deleted);
//   - with TOptions::Funds, fund documents (see there);
//   - the same documents copied as rows under the other companies and books
//     of the options.
// The stock routes must be registered and a book signed on (its open
// period must hold the days). Documents are audited as they are saved.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace reporthistory {

struct THistory;

struct TOptions {
  uint32_t Seed = 20260113;
  int Docs = 120;         // documents besides the opening purchases
  std::string FirstDay;   // "yyyy-mm-dd", the first day of the history
  int Days = 28;          // documents are dated FirstDay .. FirstDay + Days - 1
  // Two stages: with SecondFrom > 0 the documents of the days before
  // FirstDay + SecondFrom are written first (fund documents too), then
  // Between runs (a monthly closing, say), then those of the later days.
  // The documents are shared out by days.
  int SecondFrom = 0;
  std::function<void()> Between;
  // The book audits by hand: in the last stage some documents are saved
  // unaudited and some audited, un-audited and audited again through the
  // audit routes.
  bool ByHand = false;
  // Copies of every document and line written in the same file under other
  // companies and books (UserCode, AccBookID), which a report must never show.
  std::vector<std::pair<long long, long long>> Others = {{1002, 1}, {1001, 2}};
  // Fund documents after the stock documents (the fund routes must be
  // registered): settlements of sales and purchases with a discount, one
  // leaving 0.4 open; advances received and paid (604, 504); other income
  // and expense (602, 502); one voided. Copied under the other books too.
  bool Funds = false;
  // Writes an audited advance (type 504 or 604, amount, partner, day,
  // account, handler) as its route writes it; none are written without it.
  std::function<void(int, double, const std::string&, const std::string&, const std::string&, const std::string&)>
      Advance;
  // Writes more rows of the signed-on book after the history and before the
  // copies under the other books (which share the master rows, so that a
  // save after them would keep balances over the copies too).
  std::function<void(const THistory&)> BeforeCopies;
};

struct THistory {
  uint32_t Seed = 0;
  std::vector<std::string> Depots, Commodities, Customers, Suppliers;
  std::string Service, BoxCm, NoUnitCm, BatchCm, SerialCm;
  std::vector<std::string> Accounts;  // money accounts of the fund documents
  std::string Guy;                    // the handler of the fund documents
  std::vector<std::string> Saved;    // ids of the documents saved (voided and deleted ones too)
  std::vector<std::string> Refused;  // what a route refused (the history goes on without it)
  std::vector<std::string> Unaudited;  // documents left unaudited (ByHand)
  std::string DeletedInvoice;          // the invoice written deleted
  int Documents = 0;                   // stock and fund documents written
};

// Writes the history; ids are 32 hexadecimal digits.
THistory Seed(const TOptions& zOptions);

}  // namespace reporthistory
