/*
 * Keeps the commodity switches as one bit set and the price captions as an array, read either from
 * a part handed in or from the logon context. SaveObject merges the page's ticks with the stored
 * bits of hidden switches, and Save posts the result and passes a valid answer to the session's
 * book.
 */
#include "masterdata/uEarlyCmmdtC.h"

#include "core/uColsCompany.h"
#include "core/uDataPostEx.h"
#include "shell/uUserMain.h"

// Each Bit must be a distinct power of two, because the values are combined with OR. The page
// addresses its boxes by position in this table, so its size and the page's array belong together.
const std::array<TEarlyCmmdtC::TSwitch, 9>& TEarlyCmmdtC::Switches() {
  static const std::array<TSwitch, 9> k = {{
      {1, "开启多计量单位", "一个商品可以有多个计量单位，如：个、盒、箱", true},
      {2, "开启序列号", "商品按序列号（串号）逐件管理进出库", true},
      {4, "开启批号/保质期", "商品按批号管理，并记录生产日期和保质期", true},
      {8, "开启多属性", "一个商品可以按颜色、尺码等属性分为多个规格", true},
      {16, "商品名称可重复", "允许不同商品使用相同的名称", true},
      {32, "条码编号可重复", "允许不同商品使用相同的条码", true},
      {64, "检查销售最低限价", "销售单价低于最低限价时不允许保存", true},
      {128, "计量单位是必填项", "新增商品时必须填写计量单位", true},
      {256, "出库对应保质期", "出库时指定商品的批号", false},
  }};
  return k;
}

TEarlyCmmdtC::TEarlyCmmdtC(const ISuperObject& zData) {
  std::string captions;
  // the wizard hands an empty object to a step it has not collected yet:
  // that page starts from the book too
  if (zData.IsObject() && zData.Has(col::ab_IsCmS)) {
    FBits = TJons::IV(zData, col::ab_IsCmS);
    captions = TJons::S(zData, col::ab_CmPrice);
  } else if (UserMain) {
    FBits = UserMain->C_IsCmS();
    captions = UserMain->C_CmPrice();
  }
  // Levels count from 1 and the array from 0. Without a logon context the captions stay empty,
  // even when zData brought some.
  for (int level = 1; level <= kLevels; ++level)
    FCaptions[level - 1] = UserMain ? UserMain->GetPriCpt(level, captions) : std::string();
}

std::string TEarlyCmmdtC::CaptionsJson(const TCaptions& zCaptions) {
  ISuperObject o = ISuperObject::Object();
  for (int level = 1; level <= kLevels; ++level) o.SetS(std::to_string(level), zCaptions[level - 1]);
  return o.AsJSon();
}

ISuperObject TEarlyCmmdtC::SaveObject(int64_t zTickedBits, const TCaptions& zCaptions) const {
  int64_t bits = 0;
  // A shown switch follows its tick, a hidden one the stored value: ticks 1 and 2 with 256 stored
  // give 259. Bits outside the table are dropped.
  for (const TSwitch& s : Switches())
    if (s.Shown ? (zTickedBits & s.Bit) != 0 : Has(s.Bit)) bits |= s.Bit;
  ISuperObject o = ISuperObject::Object();
  o.SetI(col::ab_ID, UserMain ? UserMain->B_ID() : 0);
  o.SetI(col::ab_IsCmS, bits);
  o.SetS(col::ab_CmPrice, CaptionsJson(zCaptions));
  return o;
}

bool TEarlyCmmdtC::Save(const ISuperObject& zSaveObject, bool zIsShowTip) {
  ISuperObject answer = DataPostEx.Exe("EarlyDBSave", "InitCmmdt", zSaveObject, true);
  // The answer must be an object because it is handed on as the book's data.
  if (!TJons::IsValid(answer) || !answer.IsObject()) return false;
  if (UserMain) UserMain->UpdateBooks(answer);
  if (zIsShowTip) TJons::ShowTip("保存成功！");
  return true;
}
