#pragma once
// The partners a report's rows name, read apart by their ids once the rows
// are read: a report names a few hundred partners at most, and joining the
// partner (and its type) to each row costs its statement more than the rest
// of its columns. Each partner's values are made once and shared by every
// row that names it (values never change in place).

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/uSuperObject.h"

// A partner as report rows show it: its id, name, company and type name
// (cn_ID, cn_Name, cn_CoName, ct_Name of its type: each read as a row of
// the partner's columns reads it), and the name the rows show for it
// ("往来单位", as GetCustNM makes it). ID is a null reference until the
// partner is read, and stays one for an id of no partner.
struct TReportPartner {
  ISuperObject ID, Name, CoName, Type, Shown;
};

class TReportPartners {
 public:
  // The entry of the partner whose id reads zID (hexadecimal, two digits a
  // byte, as a row reads a stored id), made empty when new; nullptr for
  // anything else (empty, not hexadecimal). Entries stay where they are.
  TReportPartner* Note(std::string_view zID);
  // Fills every entry noted, the partners read by their ids a lot at a time.
  void Read();

 private:
  struct THash {
    using is_transparent = void;
    size_t operator()(std::string_view zId) const noexcept { return std::hash<std::string_view>{}(zId); }
  };
  std::unordered_map<std::string, TReportPartner, THash, std::equal_to<>> FByID;
};
