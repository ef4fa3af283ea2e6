#pragma once
// The menu of the settings window (参数设置) without its widgets: the nine
// entries top to bottom (button, caption, page class, right id, the page
// parameter object's "Name", "TypeID" and "MaxLayer"), and what a click on
// one does. Headless.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

struct TParamMenuItem {
  const char* Btn;        // the button's object name
  const char* Caption;    // the button's caption
  const char* PageClass;  // the page class, created by name
  int64_t ID;             // the record group whose right it needs (and that opens it)
  const char* Name;       // "Name" of the page parameter object
  TDcItem TypeID;
  int MaxLayer;
};

const std::vector<TParamMenuItem>& ParamMenu();
// The entry opened by the id; null for an id the window does not open.
const TParamMenuItem* ParamMenuByID(int64_t zID);
// The height of each menu button in a menu column zMenuH high holding zCount
// of them: the designed zBtnH where they fit, else shared alike down to
// zLeast (a small screen must not cut the last one).
int ParamMenuBtnHeight(int zMenuH, int zCount, int zBtnH, int zLeast);
// The page parameter object of the entry.
ISuperObject ParamPamm(const TParamMenuItem& zItem);
// The signed-on user's permission group grants the entry (always for an id
// of 0 or below).
bool ParamHasRight(const TParamMenuItem& zItem);

// What a click on an entry does, the question about an edited page answered.
enum TParamClick {
  pckNone,  // no right: the refusal's tip, the shown page stays
  pckSame,  // the page is already shown
  pckNew,   // a new page of the entry's class replaces the shown one
};
// zShownCaption: the caption of the button of the page shown (empty when
// none). An entry whose "Name" equals it is already shown; the personal
// page's "Name" differs from its caption, so it is made anew on every click.
TParamClick ParamClickOf(const TParamMenuItem& zItem, const std::string& zShownCaption,
                         const std::function<bool(const TParamMenuItem&)>& zHasRight = ParamHasRight);
