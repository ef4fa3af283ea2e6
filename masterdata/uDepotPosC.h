#pragma once
// TDepotPosC: the rows of the bin window of one depot and their save, apart
// from the widgets.
//
// Opened for a depot, the window lists every valid commodity of the book
// with the bin of its stock row there. Opened for document lines, it lists
// each commodity of the lines once (lines without a commodity are left
// out), with the first bin a line of it carries; a saved bin reaches every
// line of that commodity. Rows carry "c_ID", "DepotNM", "CmCD" (depot only),
// "CmNM", "CmSpec", "CmUnit", "OldPos" and "NewPos".

#include <string>

#include "core/uSuperObject.h"

class TDepotPosC {
public:
  TDepotPosC();

  // The commodities of the depot (local "DepotDBRead" / "ExReadPos"), each
  // with "CmNM" (display name without the model text), "CmUnit" (unit
  // captions) and "NewPos" := "OldPos". False when the read failed.
  bool ReadDepot(const std::string& zDepotID);
  // One row per commodity of the lines (kept: the bins are written back into
  // them).
  void ReadLines(const std::string& zDepotID, const ISuperObject& zSrEData);

  // Stores a typed bin as row zIdx's "NewPos" (trimmed).
  void SetNewPos(int zIdx, const std::string& zText);
  // {"i_CmID", "i_DepotID", "i_DepotPost"} of every row whose new bin is
  // not empty and differs from the old one.
  ISuperObject SaveRows() const;
  // "录入有效数据后再保存！" and false when there is nothing to send.
  // Otherwise "DepotDBSave" / "ExSavePos" {"Data", "DepotID"} server first:
  // on a valid answer "保存成功！", every kept line gets the new bin of its
  // commodity's row (empty when there is none), and true; else
  // "保存失败，请稍后重试！" and false.
  bool SaveData();

  bool IsForLines() const { return qSrEData.IsArray(); }
  const std::string& FDepotID() const { return qDepotID; }
  ISuperObject& FData() { return qData; }
  const ISuperObject& FSrEData() const { return qSrEData; }

private:
  std::string qDepotID;
  ISuperObject qData;
  ISuperObject qSrEData;
};
