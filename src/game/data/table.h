#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/log.h"
#include "game/data/cell.h"

namespace yumblet {

// The texts of a table. The first line names the columns. Every other line is a row's id and then one cell for each
// of the row's fields, in their order.
template <size_t kColumns>
using Sheet = std::string_view[][kColumns];

// The typed rows of a sheet. Each table of the game is built on its first use, and is constant from then on.
template <class Row>
class Table {
 public:
  template <size_t kLines, size_t kColumns>
  explicit Table(const std::string_view (&sheet)[kLines][kColumns]) {
    for (size_t line = 1; line < kLines; ++line) {
      rowIds_.push_back(sheet[line][0]);
      Rows.push_back(BuildRow(sheet[0] + 1, sheet[line] + 1, std::make_index_sequence<kColumns - 1>()));
    }
  }

  int Count() const { return static_cast<int>(Rows.size()); }

  // The row with exactly this id. Any other text is logged and gives null.
  const Row* GetRow(std::string_view id) const {
    for (size_t position = 0; position < rowIds_.size(); ++position) {
      if (rowIds_[position] == id) return &Rows[position];
    }
    Log::Error("{} is not a member of the rowIds enumeration.", id);
    return nullptr;
  }

  // In the sheet's order.
  std::vector<Row> Rows;

 private:
  template <size_t... kFields>
  static Row BuildRow(const std::string_view* columns, const std::string_view* texts, std::index_sequence<kFields...>) {
    return Row{Cell{columns[kFields], texts[kFields]}...};
  }

  std::vector<std::string_view> rowIds_;
};

}  // namespace yumblet
