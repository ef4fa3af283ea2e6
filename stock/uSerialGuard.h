#pragma once
// TSerialGuard: a serial number stands for one piece, so a change of a
// document's posting (a save, a void, delete or restore, an audit or its
// withdrawal) may leave none of the serials it names
// - below 0 in a depot where it was not: the piece the document brought in
//   has been issued since by another document (sold, transferred on), and
//   taking the receipt away would issue it twice (a transfer's serial came
//   back into its source depot while it stood sold in the other);
// - in stock more than once where it was not: a piece taken back or received
//   again since would be counted twice (a sale voided after its serial was
//   returned).
// Made before the change, over the serials of the stored document's lines
// (any state) and of the lines about to be written; Refusal() after it, in
// the same transaction, reads their stock again (with the stored document's
// lines as they are then) and answers the first that got worse, empty when
// none did. A document without serial lines costs at most the read of its
// stored lines, and nothing when it is new.

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "core/uSuperObject.h"

class TSerialGuard {
 public:
  explicit TSerialGuard(const std::string& zID, const ISuperObject& zLines = ISuperObject());
  // Neither the stored document nor the lines name a serial: nothing to judge.
  bool Empty() const { return FSerials.empty(); }
  // zID: the document as stored after the change (a new document's new id).
  std::string Refusal(const std::string& zID) const;
  // Refusal() raised as the refusal of the change (rolls its transaction back).
  void Check(const std::string& zID) const;

  // (commodity id in upper-case hexadecimal, serial)
  using TSerial = std::pair<std::string, std::string>;
  // (commodity, serial, depot id) -> quantity in stock
  using TStock = std::map<std::tuple<std::string, std::string, std::string>, double>;
  // The stock of the serials per depot, from the stock balance view.
  static TStock StockOf(const std::set<TSerial>& zSerials);
  // The first serial that got worse from zBefore to zAfter, as the refusal's
  // text (zDepotName names a depot by its id, empty when unknown); empty when
  // none did. Serials in zSerials order, depots in id order.
  template <class FDepotName>
  static std::string Worse(const std::set<TSerial>& zSerials, const TStock& zBefore, const TStock& zAfter,
                           FDepotName zDepotName);

 private:
  static void AddStored(const std::string& zID, std::set<TSerial>& zOut);
  static void AddLines(const ISuperObject& zLines, std::set<TSerial>& zOut);
  std::set<TSerial> FSerials;
  TStock FBefore;
};

template <class FDepotName>
std::string TSerialGuard::Worse(const std::set<TSerial>& zSerials, const TStock& zBefore, const TStock& zAfter,
                                FDepotName zDepotName) {
  auto at = [](const TStock& s, const std::tuple<std::string, std::string, std::string>& k) {
    const auto it = s.find(k);
    return it == s.end() ? 0.0 : it->second;
  };
  for (const TSerial& sn : zSerials) {
    double was = 0, now = 0;
    std::set<std::string> depots;
    for (const TStock* s : {&zBefore, &zAfter})
      for (auto it = s->lower_bound({sn.first, sn.second, std::string()});
           it != s->end() && std::get<0>(it->first) == sn.first && std::get<1>(it->first) == sn.second; ++it)
        depots.insert(std::get<2>(it->first));
    for (const std::string& d : depots) {
      const auto key = std::make_tuple(sn.first, sn.second, d);
      const double b = at(zBefore, key), a = at(zAfter, key);
      was += b;
      now += a;
      if (a < -1e-9 && a < b - 1e-9) {
        const std::string name = zDepotName(d);
        return "序列号" + sn.second + "在" + (name.empty() ? std::string("该仓库") : "仓库“" + name + "”") +
               "已被其它单据出库，不能再撤回它的入库！";
      }
    }
    if (now > 1 + 1e-9 && now > was + 1e-9) return "序列号" + sn.second + "已在库存中，不能重复入库！";
  }
  return {};
}
