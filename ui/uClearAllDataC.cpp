/*
 * Holds the clear dialog's decisions apart from its widgets: which boxes may be ticked, the
 * caption, the request data and the count read from the answer.
 */
#include "uClearAllDataC.h"

#include "core/uEncrypt.h"

void TClearBoxes::Apply() {
  // each rule reads the boxes the rules before it have settled
  auto offer = [](TClearBox& b, bool zEnabled) {
    b.Enabled = zEnabled;
    if (!zEnabled) b.Checked = false;
  };
  Inv.Enabled = true;
  offer(Cm, Inv.Checked);
  offer(Cust, Inv.Checked);
  // With all five ticked, unticking Cm clears User here and then Type below, while Cust stays.
  // Ticking Cm again only enables User; its tick does not come back.
  offer(User, Inv.Checked && Cm.Checked && Cust.Checked);
  offer(Type, Inv.Checked && Cm.Checked && User.Checked && Cust.Checked);
}

std::string ClearCaption(const std::string& zBookName, int64_t zLeft) {
  return "清除" + zBookName + "运营数据（还可清除" + std::to_string(zLeft) + "次）";
}

ISuperObject ClearRequest(const std::string& zPass, const TClearBoxes& zBoxes) {
  ISuperObject data = ISuperObject::Object();
  data.SetS("P", PassCipher(zPass));
  data.SetB("C", zBoxes.Cm.Checked);
  data.SetB("T", zBoxes.Type.Checked);
  data.SetB("I", zBoxes.Inv.Checked);
  data.SetB("U", zBoxes.User.Checked);
  data.SetB("S", zBoxes.Cust.Checked);
  return data;
}

int64_t ClearNumOfAnswer(const ISuperObject& zAnswer) {
  if (!zAnswer.IsObject()) return -1;
  // The top-level count wins over the account row's, and -1 keeps "no count" apart from a real 0.
  if (zAnswer.Has("ClearNum")) return TJons::IV(zAnswer, "ClearNum", -1);
  const ISuperObject acc = zAnswer.O("AccUnt");
  if (acc.IsObject() && acc.Has("acc_ClearNum")) return TJons::IV(acc, "acc_ClearNum", -1);
  return -1;
}
