#include "stock/uInvIMEIList.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <map>
#include <set>

#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "platform/WorkbookReader.h"
#include "stock/uInvSrE.h"

namespace {

using S = TSqlMerge;

// Quantities of batches or serials by number.
using TSnNums = std::map<std::string, double>;

std::string SnList(const std::vector<std::string>& zSns) {
  std::string out;
  for (const std::string& sn : zSns) out += (out.empty() ? "" : ", ") + std::string("'") + FilteredSqlStr(sn) + "'";
  return out;
}

// The document a line array belongs to: the edited line's sre_SRID, else the
// first line's that has one.
std::string DocumentOf(const ISuperObject& zLines, int zIdx) {
  if (!zLines.IsArray()) return {};
  if (zIdx >= 0 && static_cast<size_t>(zIdx) < zLines.Length()) {
    const std::string id = TJons::S(zLines.At(static_cast<size_t>(zIdx)), col::sre_SRID);
    if (!id.empty()) return id;
  }
  for (const ISuperObject& l : zLines)
    if (!TJons::S(l, col::sre_SRID).empty()) return TJons::S(l, col::sre_SRID);
  return {};
}

// What the stored document zSRID posted itself of the commodity, per batch or
// serial number (in the depot when one is given): receipts negative, issues
// positive, so that adding it to the stock gives the stock without the
// document.
TSnNums OwnPosted(const std::string& zSRID, const std::string& zCmID, const std::string& zDepotID) {
  TSnNums own;
  if (zSRID.empty()) return own;
  // found through the document's lines ("+" keeps the commodity's lines,
  // which grow with the history, out of the choice)
  std::string sql = "SELECT sre_IMEI AS SN, SUM(re_InOut * sre_BNum) AS N FROM " + S::T(diInve_V) +
                    " WHERE sre_SRID = " + S::X(zSRID) + " AND +sre_CmID = " + S::X(zCmID) +
                    " AND State = 1 AND sre_Auditing = 1 AND IFNULL(sre_IMEI, '') <> ''";
  if (!zDepotID.empty()) sql += " AND +sre_DepotID = " + S::X(zDepotID);
  sql += " GROUP BY sre_IMEI";
  for (const ISuperObject& r : SQLiteDB->ExecQry(sql)) own[TJons::S(r, "SN")] = TJons::DV(r, "N");
  return own;
}

// The batch or serial stock rows of the commodity in the depot (any depot
// when empty), with what the stored document posted added back: rows {SN,
// Num, ToDate, dp_Name}, oldest expiry first, only those left above 0. With
// zOnly, only those numbers.
ISuperObject SnStock(const std::string& zCmID, const std::string& zDepotID, const std::string& zSRID,
                     const std::vector<std::string>* zOnly = nullptr) {
  const TSnNums own = OwnPosted(zSRID, zCmID, zDepotID);
  std::vector<std::string> ownSns;
  for (const auto& [sn, n] : own) ownSns.push_back(sn);
  std::string sql = "SELECT I.SN, SUM(I.Num) AS Num, MAX(I.ToDate) AS ToDate, D.dp_Name FROM " + S::T(diInvSnEnd_V) +
                    " AS I" + S::LJ(diDepot, "D", "I.DepotID", "D.dp_ID") + " WHERE " +
                    S::FixWhereUSB("I", true, false) + " AND I.CmID = " + S::X(zCmID);
  if (!zDepotID.empty()) sql += " AND I.DepotID = " + S::X(zDepotID);
  if (zOnly) sql += " AND I.SN IN (" + SnList(*zOnly) + ")";
  // a number the document itself used up has no stock left without it
  sql += " AND (I.Num > 0" + (ownSns.empty() ? std::string() : " OR I.SN IN (" + SnList(ownSns) + ")") + ")";
  sql += " GROUP BY I.SN" + std::string(zDepotID.empty() ? "" : ", D.dp_Name") + " ORDER BY MAX(I.ToDate), I.SN";
  ISuperObject out = ISuperObject::Array();
  for (const ISuperObject& r : SQLiteDB->ExecQry(sql)) {
    auto it = own.find(TJons::S(r, "SN"));
    const double num = TJons::DV(r, "Num") + (it == own.end() ? 0 : it->second);
    if (num <= 0 || TFun::EqualFloat(num, 0) == 0) continue;
    r.SetD("Num", num);
    out.Add(r);
  }
  return out;
}

bool IsLiveLine(const ISuperObject& l) { return TJons::IV(l, "State", 1) == 1; }

// The lines of the document other than the edited one with the commodity
// (and in the depot, or without a depot yet).
template <class Fn>
void ForOtherLines(const ISuperObject& zLines, int zIdx, const std::string& zCmID, const std::string& zDepotID, Fn fn) {
  if (!zLines.IsArray()) return;
  for (size_t i = 0; i < zLines.Length(); ++i) {
    if (static_cast<int>(i) == zIdx) continue;
    const ISuperObject l = zLines.At(i);
    if (!IsLiveLine(l) || TJons::S(l, col::sre_CmID) != zCmID) continue;
    const std::string depot = TJons::S(l, col::sre_DepotID);
    if (!zDepotID.empty() && !depot.empty() && depot != zDepotID) continue;
    fn(l);
  }
}

ISuperObject LineAt(const ISuperObject& zLines, int zIdx) {
  if (!zLines.IsArray() || zIdx < 0 || static_cast<size_t>(zIdx) >= zLines.Length()) return ISuperObject();
  return zLines.At(static_cast<size_t>(zIdx));
}

}  // namespace

// ---------------------------------------------------------------- batches

void TInvShelList::SetSreData(int zIdx, const ISuperObject& pLines) {
  qSreData = pLines;
  qSelIdx = zIdx;
  const ISuperObject line = CurrRow();
  qCmID = TJons::S(line, col::sre_CmID);
  qUnit = TUnit();
  qUnit.SetUnitName(TJons::S(line, col::sre_Units));
  if (qUnit.UnitCount() == 0) qUnit.SetUnitName(TJons::S(line, col::sre_BUnit));
}

ISuperObject TInvShelList::CurrRow() const { return LineAt(qSreData, qSelIdx); }

void TInvShelList::ReadDataDB(const std::string& iDepotID) {
  qDepotID = iDepotID;
  qData = ISuperObject::Array();
  if (qCmID.empty() || qDepotID.empty()) return;
  qData = SnStock(qCmID, qDepotID, DocumentOf(qSreData, qSelIdx));
  // what the document's other lines already take of each batch
  TSnNums taken;
  ForOtherLines(qSreData, qSelIdx, qCmID, qDepotID, [&](const ISuperObject& l) {
    taken[TJons::S(l, col::sre_IMEI)] += TJons::DV(l, col::sre_Num) * TInvSrE::LineUnitRatio(l);
  });
  const ISuperObject line = CurrRow();
  const std::string unit =
      TJons::S(line, col::sre_Unit).empty() ? qUnit.BaseUnitCaption() : TJons::S(line, col::sre_Unit);
  const std::string base = qUnit.BaseUnitCaption();
  const std::string maxUnit = qUnit.MaxUnitCaption();
  const std::string shelTo = TFun::ShelToMonthCn(static_cast<int>(TJons::IV(line, col::sre_ShelDays)));
  for (const ISuperObject& r : qData) {
    auto it = taken.find(TJons::S(r, "SN"));
    const double num = TJons::DV(r, "Num") - (it == taken.end() ? 0 : it->second);
    r.SetD("Num", num);
    r.SetD("UnitNum", InUnit(num, unit));
    r.SetS("Unit", unit);
    r.SetS("BUnit", base);
    r.SetS("ShelTo", shelTo);
    r.SetS("InvNum", TFun::FloatToStrB(num, 6) + base);
    r.SetS("AuxNum", maxUnit == base ? "--" : qUnit.CnvBaseToNumD(maxUnit, num, true));
  }
}

double TInvShelList::InUnit(double zBaseNum, const std::string& zUnit) const {
  return qUnit.UnitCount() == 0 ? zBaseNum : qUnit.CnvBaseNumberTo(zUnit, zBaseNum);
}

int TInvShelList::SelectIMEI() const {
  const std::string sn = TJons::S(CurrRow(), col::sre_IMEI);
  if (sn.empty()) return -1;
  for (size_t i = 0; i < qData.Length(); ++i)
    if (TJons::S(qData.At(i), "SN") == sn) return static_cast<int>(i);
  return -1;
}

double TInvShelList::SelectNum() const { return TJons::DV(CurrRow(), col::sre_Num); }

double TInvShelList::GetMaxNum(int RowIdx, const std::string& zUnit) const {
  const ISuperObject r = LineAt(qData, RowIdx);
  if (r.IsNil()) return 0;
  return InUnit(std::max(0.0, TJons::DV(r, "Num")), zUnit.empty() ? qUnit.BaseUnitCaption() : zUnit);
}

ISuperObject TInvShelList::RtnData(int RowIdx, double zNum, const std::string& zUnit) const {
  const ISuperObject r = LineAt(qData, RowIdx);
  if (r.IsNil()) return ISuperObject();
  const std::string unit = zUnit.empty() ? qUnit.BaseUnitCaption() : zUnit;
  ISuperObject out = ISuperObject::Object();
  out.SetS(col::sre_IMEI, TJons::S(r, "SN"));
  const std::string to = TJons::S(r, "ToDate");
  TDateTime toDate = 0;
  const int shel = static_cast<int>(TJons::IV(CurrRow(), col::sre_ShelDays));
  const bool dated = TryStrToDateTime(to, toDate);
  out.SetS(col::sre_ShelEDate, to);
  out.SetS(col::sre_ShelSDate, dated ? TFun::DateToStrA(TFun::ShelFromMonthDt(toDate, shel)) : std::string());
  out.SetD(col::sre_Num, zNum);
  out.SetD(col::sre_BNum, qUnit.UnitCount() == 0 ? zNum : qUnit.CnvNumberToBase(unit, zNum));
  out.SetS(col::sre_Unit, unit);
  return out;
}

// ---------------------------------------------------------------- serials

void TInvSNList::SetSreData(int zIdx, const ISuperObject& pLines) {
  qSreData = pLines;
  qSelIdx = zIdx;
  qCmID = TJons::S(CurrRow(), col::sre_CmID);
}

ISuperObject TInvSNList::CurrRow() const { return LineAt(qSreData, qSelIdx); }

void TInvSNList::ReadDataDB(const std::string& iDepotID) {
  qDepotID = iDepotID;
  qData = ISuperObject::Array();
  if (qCmID.empty() || qDepotID.empty()) return;
  std::set<std::string> others;
  ForOtherLines(qSreData, qSelIdx, qCmID, "", [&](const ISuperObject& l) {
    for (const std::string& sn : TFun::StrToList(TJons::S(l, col::sre_IMEI))) others.insert(sn);
  });
  const std::string own = TJons::S(CurrRow(), col::sre_IMEI);
  for (const ISuperObject& r : SnStock(qCmID, qDepotID, DocumentOf(qSreData, qSelIdx))) {
    const std::string sn = TJons::S(r, "SN");
    if (others.count(sn) && sn != own) continue;
    ISuperObject row = ISuperObject::Object();
    row.SetS("SN", sn);
    qData.Add(row);
  }
}

std::vector<std::string> TInvSNList::InStock(const std::string& zCmID, const std::vector<std::string>& zSerials,
                                              const std::string& zSRID, const std::string& zDepotID) {
  std::vector<std::string> out;
  if (zCmID.empty() || zSerials.empty()) return out;
  std::set<std::string> stocked;
  for (const ISuperObject& r : SnStock(zCmID, zDepotID, zSRID, &zSerials)) stocked.insert(TJons::S(r, "SN"));
  for (const std::string& sn : zSerials)
    if (stocked.count(sn)) out.push_back(sn);
  return out;
}

std::string TInvSNList::InStockMess(int zCount) {
  return "有" + std::to_string(zCount) + "个序列号已在库存中，已自动取消选择！";
}

// ---------------------------------------------------------------- generator

namespace {

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> Chars(const std::string& z) {
  std::vector<std::string> out;
  for (size_t i = 0; i < z.size();) {
    const unsigned char c = static_cast<unsigned char>(z[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    n = std::min(n, z.size() - i);
    out.push_back(z.substr(i, n));
    i += n;
  }
  return out;
}

bool IsDigit(const std::string& ch) { return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9'; }

// A decimal text plus one, keeping its width (a carry past the first digit
// widens it).
void Increment(std::string& zDigits) {
  for (size_t i = zDigits.size(); i-- > 0;) {
    if (zDigits[i] != '9') {
      ++zDigits[i];
      return;
    }
    zDigits[i] = '0';
  }
  zDigits.insert(zDigits.begin(), '1');
}

}  // namespace

std::vector<std::string> GenerateSerials(const std::string& zStart, int zCount, int& zPos) {
  const int count = std::clamp(zCount, 1, 50);
  const std::vector<std::string> ch = Chars(zStart);
  const int len = static_cast<int>(ch.size());
  // the last digit at or before the position, then back to the run's start
  int end = std::min(zPos, len) - 1;
  while (end >= 0 && !IsDigit(ch[static_cast<size_t>(end)])) --end;
  if (end < 0) {
    // no digit before the position: the last digit of the whole text
    end = len - 1;
    while (end >= 0 && !IsDigit(ch[static_cast<size_t>(end)])) --end;
  }
  if (end < 0) {
    zPos = 0;
    return std::vector<std::string>(static_cast<size_t>(count), zStart);
  }
  int begin = end;
  while (begin > 0 && IsDigit(ch[static_cast<size_t>(begin - 1)])) --begin;
  zPos = end + 1;
  std::string prefix, digits, suffix;
  for (int i = 0; i < len; ++i) (i < begin ? prefix : i <= end ? digits : suffix) += ch[static_cast<size_t>(i)];
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    out.push_back(prefix + digits + suffix);
    Increment(digits);
  }
  return out;
}

bool ReadSerialFile(const std::string& zFile, std::vector<std::string>& zSerials, std::string& zErr) {
  zSerials.clear();
  const QString file = QString::fromStdString(zFile);
  auto add = [&](const QString& text) {
    const std::string sn = Trim(text.toStdString());
    if (!sn.empty()) zSerials.push_back(sn);
  };
  if (hsp::TWorkbookReader::FormatOf(file) != hsp::TWorkbookReader::EFormat::None) {
    hsp::TWorkbookReader book;
    if (!book.Open(file)) {
      zErr = book.ErrorText().toStdString();
      return false;
    }
    const int last = book.SheetCount() > 0 ? book.LastRow(0) : 0;
    for (int row = 1; row <= last; ++row) add(book.CellText(0, 1, row));
    return true;
  }
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    zErr = "无法读取文件：" + zFile;
    return false;
  }
  const QByteArray bytes = f.readAll();
  // UTF-8 (with or without its mark), else the Chinese system code page
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) {
    QStringDecoder gbk("GB18030");
    if (gbk.isValid()) text = gbk.decode(bytes);
  }
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) add(line);
  return true;
}
