#include "masterdata/uEarlyDBSave.h"

#include <stdexcept>

#include "core/uColsFunds.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uEarlyDBRead.h"

namespace {

bool IsGiven(const ISuperObject& o) { return !TJons::IsNull(o, true); }

// The document id of an entry that applies to no document: all zeros, which
// reads as empty, and is part of the entry's key.
constexpr const char* cNoDocument = "00000000000000000000000000000000";

// The parts of an opening-balance answer (accounts, document, lines and the
// accounts' movements), each as sent; the caller holds the transaction.
void WriteAcc(const ISuperObject& zFnAcc) {
  if (IsGiven(zFnAcc.O("Ac"))) SQLiteDB->IgnoreSync(diFnAcc, zFnAcc.O("Ac"));
  if (IsGiven(zFnAcc.O("Fn"))) SQLiteDB->IgnoreSync(diFn, zFnAcc.O("Fn"));
  ISuperObject lines = zFnAcc.O("FnE");
  if (IsGiven(lines)) {
    for (const ISuperObject& line : lines)
      if (TJons::S(line, col::fne_SRID).empty()) line.SetS(col::fne_SRID, cNoDocument);
    SQLiteDB->IgnoreSync(diFnE, lines);
  }
  ISuperObject moves = zFnAcc.O("FnA");
  if (!IsGiven(moves)) return;
  for (const ISuperObject& mv : moves)
    if (TJons::S(mv, "fac_SRID").empty()) mv.SetS("fac_SRID", cNoDocument);
  SQLiteDB->IgnoreSync(diFnA, moves);
}

// A row the server answered (an object), written as sent; false when there is none.
bool WriteRow(TDcItem zItem, const ISuperObject& zRow) {
  if (!zRow.IsObject() || !IsGiven(zRow)) return false;
  SQLiteDB->IgnoreSync(zItem, zRow);
  return true;
}

// Runs the writes in one transaction; a failure rolls all of them back and
// becomes the error answer.
template <class F>
ISuperObject Written(F&& zWork) {
  try {
    ISuperObject out;
    RunInTransaction([&] { out = zWork(); });
    return out;
  } catch (const std::exception& e) {
    SQLiteDB->ErrLog(e.what(), "EarlyDBSave");
    return TBaseDB::ResultFalse(cMsgEarlySaveFail);
  }
}

}  // namespace

ISuperObject TEarlyDBSave::InitAllSave(const ISuperObject&, const ISuperObject& pDataS) {
  return Written([&] {
    ISuperObject out = ISuperObject::Object();
    ISuperObject fnAcc = pDataS.O("FnAcc");
    if (IsGiven(fnAcc)) WriteAcc(fnAcc);
    if (WriteRow(diAccBook, pDataS.O("Book"))) out.SetO("AccBook", TEarlyDBRead::ReadBook());
    if (WriteRow(diNeInfo, pDataS.O("Ccen"))) out.SetO("NeInfo", TEarlyDBRead::ReadEnInfo());
    return out;
  });
}

ISuperObject TEarlyDBSave::InitOpenAcc(const ISuperObject&, const ISuperObject& pDataS) {
  return Written([&] {
    ISuperObject out = ISuperObject::Object();
    if (WriteRow(diAccBook, pDataS.O("Book"))) out.SetO("AccBook", TEarlyDBRead::ReadBook());
    if (WriteRow(diAF, pDataS.O("Afflt"))) out.SetO("Afflt", pDataS.O("Afflt"));
    return out;
  });
}

ISuperObject TEarlyDBSave::EnInfo(const ISuperObject&, const ISuperObject& pDataS) {
  return Written([&] {
    WriteRow(diNeInfo, pDataS);
    return TEarlyDBRead::ReadEnInfo();
  });
}

ISuperObject TEarlyDBSave::InitAcc(const ISuperObject&, const ISuperObject& pDataS) {
  return Written([&] {
    WriteAcc(pDataS);
    return TEarlyDBRead::ReadInitialAcc();
  });
}

ISuperObject TEarlyDBSave::InitBooks(const ISuperObject&, const ISuperObject& pDataS) {
  return Written([&] {
    WriteRow(diAccBook, pDataS);
    return TEarlyDBRead::ReadBook();
  });
}

ISuperObject TEarlyDBSave::InitCmmdt(const ISuperObject&, const ISuperObject& pDataS) {
  return Written([&] {
    WriteRow(diAccBook, pDataS);
    return pDataS;
  });
}

ISuperObject TEarlyDBSave::InitAfflt(const ISuperObject&, const ISuperObject& pDataS) {
  return Written([&] {
    WriteRow(diAF, pDataS);
    return pDataS;
  });
}

ISuperObject TEarlyDBSave::SetNotShowWizard(const ISuperObject&, const ISuperObject& pDataS) {
  return Written([&] {
    WriteRow(diAccBook, pDataS);
    return ResultTrue("");
  });
}
