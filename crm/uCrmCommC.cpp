/*
 * Holds the data behind one person's communication page and turns it into requests and display
 * texts. Read fetches person, field definitions, history and current record in one answer, and the
 * getters work from that cached answer. The type ID steers the rest: 810 selects the resource
 * columns and captions, other values the customer ones. An empty FOID means the input area holds
 * an unsaved record. SaveData writes a record, may switch the type from 810 to 811, then either
 * starts a blank record or reads the page again.
 */
#include "crm/uCrmCommC.h"

#include "core/uColsContact.h"
#include "core/uColsCrm.h"
#include "core/uDataPostEx.h"
#include "core/uInitDataRow.h"
#include "core/uUserContext.h"
#include "crm/uCrmCommDBSave.h"

namespace {

// Clear blanks the custom columns crc_C_0 to crc_C_12 with this count.
constexpr int kSlots = 13;

std::string UserID() { return UserMainCtx() ? UserMainCtx()->U_ID() : std::string(); }

}  // namespace

TCrmCommC::TCrmCommC(int pTypeID) : TBaseC(pTypeID) {}

bool TCrmCommC::ReadData(const ISuperObject& pData, const std::string& pCrrnID) {
  FOID = TJons::S(pData, "ID");
  FCID = pCrrnID;
  return Read();
}

// Rewrites the names in place, so it must run once for each freshly read array: slot "3" becomes
// "crn_C_3", and a second pass would prefix it again.
void TCrmCommC::PrefixFld(const char* zMember, const std::string& zPrefix) {
  for (const ISuperObject& f : TJons::Arr(qData.O(zMember))) f.SetS(col::crf_Fld, zPrefix + TJons::S(f, col::crf_Fld));
}

bool TCrmCommC::Read() {
  ISuperObject req = ISuperObject::Object();
  req.SetS("COID", FOID);
  req.SetS("ID", FCID);
  req.SetI("TypeID", TypeID());
  const ISuperObject answer = DataPostEx.Exe("CrmCommDBRead", "ReadCrmCust", req);
  // Leaving before qData is assigned keeps the previous page usable after a failed read.
  if (!TJons::IsValid(answer, true) || !answer.IsObject()) return false;
  qData = answer;
  PrefixFld("CUFld", PersonPrefix() + "_C_");
  PrefixFld("COFld", "crc_C_");
  qComFld = TJons::Arr(qData.O("COFld"));
  const ISuperObject rec = Record();
  if (TJons::S(rec, col::crc_ID).empty()) {
    // Clear takes the level from the person data, so it can run only after qData holds the new
    // answer.
    Clear();
  } else {
    // The IDs follow the record that came back, so later saves go to that record's person.
    FOID = TJons::S(rec, col::crc_ID);
    FCID = TJons::S(rec, col::crc_CRNID);
  }
  return true;
}

bool TCrmCommC::UpdateUser() {
  ISuperObject req = ISuperObject::Object();
  req.SetI("TypeID", TypeID());
  req.SetS("ID", FCID);
  const ISuperObject answer = DataPostEx.Exe("CrmCommDBRead", "ReadCust", req);
  if (!TJons::IsValid(answer, true) || !answer.IsObject()) return false;
  qData.SetO("CUData", answer.O("CUData"));
  qData.SetO("CUFld", answer.O("CUFld"));
  PrefixFld("CUFld", PersonPrefix() + "_C_");
  return true;
}

void TCrmCommC::Clear(const std::string* zLevel) {
  // Copied before CCData is replaced; a passed level overrides the cached person's.
  const std::string level = zLevel ? *zLevel : PersonLevel();
  ISuperObject rec = ISuperObject::Object();
  rec.SetS(col::crc_ID, "");
  rec.SetS(col::crc_CRNID, FCID);
  rec.SetS(col::crc_UserID, UserID());
  rec.SetS(col::crc_OLevelID, level);
  rec.SetS(col::crc_NLevelID, level);
  rec.SetS(col::crc_Time, TodayText());
  rec.SetS(col::crc_Type, "");
  rec.SetS(col::crc_TypeNode, "");
  rec.SetS(col::crc_Init, "我方");
  rec.SetS(col::crc_together, "");
  rec.SetS(col::crc_TimeLen, "00:00:00");
  rec.SetS(col::crc_comm, "");
  rec.SetS(col::crc_keyword, "");
  rec.SetI(col::crc_IsDeal, 0);
  rec.SetI("State", 1);
  for (int i = 0; i < kSlots; ++i) rec.SetS("crc_C_" + std::to_string(i), "");
  qData.SetO("CCData", rec);
  FOID.clear();
}

ISuperObject TCrmCommC::GetCommList(int idx) const {
  const ISuperObject rows = TJons::Arr(qData.O("COData"));
  // The sign is tested first, because a negative index cast to size_t would become huge.
  if (idx < 0 || static_cast<size_t>(idx) >= rows.Length()) return {};
  ISuperObject answer = ISuperObject::Object();
  answer.SetO("Data", rows.At(static_cast<size_t>(idx)));
  answer.SetO("Fld", qComFld);
  return answer;
}

int TCrmCommC::CommCount() const { return static_cast<int>(TJons::Arr(qData.O("COData")).Length()); }

TCrmCommC::TCommCheck TCrmCommC::CheckRecord(const ISuperObject& zRec) {
  if (TJons::S(zRec, col::crc_NLevelID).empty()) return ccLevel;
  if (TJons::S(zRec, col::crc_Init).empty()) return ccInit;
  if (TJons::S(zRec, col::crc_Type).empty()) return ccType;
  if (TJons::S(zRec, col::crc_keyword).empty()) return ccKeyword;
  const std::string len = TJons::S(zRec, col::crc_TimeLen);
  if (len.empty() || len == "00:00:00") return ccLength;
  return ccOk;
}

bool TCrmCommC::SaveData(ISuperObject zRec, TSaveType zSaveType) {
  const ISuperObject held = Record();
  // Must be decided before ChkRowID, which gives a new record its ID.
  const bool isNew = TJons::S(zRec, col::crc_ID).empty();
  zRec.SetI(col::crc_TypeID, TypeID());
  zRec.SetS(col::crc_CRNID, FCID);
  zRec.SetS(col::crc_UserID, UserID());
  // a stored record keeps the level it was started from
  if (isNew || !held.Has(col::crc_OLevelID))
    zRec.SetS(col::crc_OLevelID, PersonLevel());
  else
    zRec.SetS(col::crc_OLevelID, TJons::S(held, col::crc_OLevelID));
  zRec.SetI("State", 1);
  ChkRowID(zRec, col::crc_ID);
  const ISuperObject answer = DataPostEx.Save("CrmCommDBSave", "ExSave", zRec);
  if (!TJons::IsValid(answer, true)) return false;
  FOID = TJons::S(zRec, col::crc_ID);
  qData.SetO("CCData", zRec);
  // The switch waits for a successful save, so the deal itself is stored with type 810. SetTypeID
  // comes before UpdateUser because both the request and the column prefix depend on it.
  if (TJons::IV(zRec, col::crc_IsDeal) == 1 && TypeID() == 810) {
    SetTypeID(811);
    FSwitched = true;
    UpdateUser();
  }
  if (zSaveType == stpSaveNew) {
    // Without a new read the cached person may still carry the old level, so the next record takes
    // the one just saved.
    const std::string level = TJons::S(zRec, col::crc_NLevelID);
    Clear(&level);
  } else {
    // FOID now names the saved record, so this read brings it back into the input area.
    Read();
  }
  return true;
}

std::string TCrmCommC::PersonPrefix() const { return TypeID() == 810 ? "crn" : "cne"; }

// The key "_PhnNum" reads "crn_PhnNum" on type 810 and "cne_PhnNum" on 811.
std::string TCrmCommC::PersonS(const std::string& zKey) const { return TJons::S(Person(), PersonPrefix() + zKey); }

std::string TCrmCommC::PersonName() const {
  return TJons::S(Person(), TypeID() == 810 ? col::crn_Name : col::cn_Name);
}

std::string TCrmCommC::PersonCoName() const {
  return TJons::S(Person(), TypeID() == 810 ? col::crn_CoName : col::cn_CoName);
}

std::string TCrmCommC::EditCaption() const { return TypeID() == 810 ? "修改资源信息" : "修改老客户信息"; }

std::string TCrmCommC::DealCaption() const {
  return TypeID() == 810 ? "本次是否成交（成交则自动转成老客户）" : "本次是否成交";
}

std::string TCrmCommC::TimeTipTitle() const {
  return "请及时回访客户 " + PersonName() + "(" + TodayText() + "设定提醒)";
}

std::string TCrmCommC::TimeTipNote() const {
  std::string note = "电话号码:" + PersonS("_PhnNum");
  const std::string other = PersonS("_TlpNum");
  if (!other.empty()) note += "[" + other + "]";
  return note + "\n" + PersonCoName();
}

TSeal TCrmCommC::Seal() const {
  return StateToSeal(static_cast<TInvState>(TJons::IV(Record(), "State")), FOID, false);
}

std::string TCrmCommC::ItemCaption(const ISuperObject& zRec) {
  const std::string time = TJons::S(zRec, col::crc_Time);
  // Drops the century and the seconds: "2024-05-06 13:45:10" gives "24-05-06 13:45". The length
  // test also keeps substr from throwing on an empty time.
  const std::string when = time.size() > 2 ? time.substr(2, 14) : std::string();
  return when + "[" + std::to_string(CommLenMinutes(TJons::S(zRec, col::crc_TimeLen))) + "分钟] " +
         TJons::S(zRec, col::crc_keyword);
}

int TCrmCommC::ItemImage(const ISuperObject& zRec) {
  // A deal outranks the record type, so a type 820 record with a deal shows 99.
  if (TJons::IV(zRec, col::crc_IsDeal) == 1) return 99;
  return TJons::IV(zRec, col::crc_TypeID) == 820 ? 72 : 47;
}
