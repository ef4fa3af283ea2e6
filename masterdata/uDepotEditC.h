#pragma once
// TDepotEditC: the controller of the depot dialog. It holds the depot row
// being edited (FData; empty for a new depot), reads it and saves it through
// the server.

#include <string>

#include "core/uSuperObject.h"

class TDepotEditC {
public:
  TDepotEditC();

  // Reads the depot (local "DepotDBRead" / "ExReadRow"); a valid answer
  // becomes FData. A copy is a new depot: no id, no name, valid, and never
  // the book's system depot. False when the depot was not found
  // ("仓库不存在或已删除！"; FData stays as it was).
  bool ReadDepot(const std::string& zID, bool zIsCopy);
  // Gives a new depot its id and sends FData to the server first
  // ("DepotDBSave" / "ExSave"); on a valid answer shows "保存成功！", keeps
  // the saved row as FData and answers true. A failure was shown by the
  // gateway; FData keeps what was typed.
  bool SaveData();

  ISuperObject& FData() { return qData; }
  const ISuperObject& FData() const { return qData; }
  // The depot being edited exists (it has an id and is not a copy).
  bool IsEditing() const { return qIsEditing; }

private:
  ISuperObject qData;
  bool qIsEditing = false;
};
