// Rows, tables and the typed table view of the data-table module.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/QuarnFrameworkException.h"
#include "core/Type.h"
#include "core/UtilityText.h"

namespace QuarnFramework::DataTable {

// A row type also needs a default constructor: DataTable makes an empty row, has it parse its
// text, and only then asks for its id.
class IDataRow {
 public:
  using InterfaceType = IDataRow;
  virtual ~IDataRow() = default;
  // Must not change while the row is in a table: the map keeps the key read at insertion, while
  // the lowest and highest rows are compared through this call.
  virtual int Id() const = 0;
  // Reports bad text by throwing. DataTable passes a QuarnFrameworkException on unchanged and
  // wraps any other std::exception with the table name and the row text.
  virtual void ParseDataRow(const std::string& dataRowText) = 0;
};

// The side of a table that does not depend on the row type, which lets the manager keep tables of
// different row types in one map.
class DataTableBase {
 public:
  explicit DataTableBase(std::string name) : m_Name(std::move(name)) {}
  virtual ~DataTableBase() = default;
  const std::string& Name() const { return m_Name; }
  virtual const QuarnFramework::Type& Type() const = 0;
  virtual int Count() const = 0;
  virtual void AddDataRow(const std::string& dataRowText) = 0;
  virtual void Shutdown() = 0;
  // Built from the same row type and name as the manager's map key, so error messages and the map
  // agree on what a table is called.
  std::string FullName() const { return Utility::Text::GetFullName(&Type(), m_Name); }

 private:
  const std::string m_Name;
};

// The typed view of a table. Rows are handed out as shared pointers, so a row that a caller still
// holds outlives the table's Shutdown.
template <class T>
class IDataTable {
 public:
  using Row = std::shared_ptr<T>;
  using Condition = std::function<bool(const T&)>;
  using Comparison = std::function<bool(const T&, const T&)>;  // true when a sorts before b

  virtual ~IDataTable() = default;
  virtual const std::string& Name() const = 0;
  virtual const QuarnFramework::Type& Type() const = 0;
  virtual int Count() const = 0;
  // Gives null for an unknown id and, unlike std::map, inserts nothing.
  virtual Row operator[](int id) const = 0;
  virtual Row GetDataRow(int id) const = 0;
  virtual Row MinIdDataRow() const = 0;
  virtual Row MaxIdDataRow() const = 0;
  virtual bool HasDataRow(int id) const = 0;
  virtual bool HasDataRow(const Condition& condition) const = 0;
  virtual Row GetDataRow(const Condition& condition) const = 0;
  virtual std::vector<Row> GetAllDataRows() const = 0;
  virtual std::vector<Row> GetAllDataRows(const Condition& condition) const = 0;
  virtual std::vector<Row> GetAllDataRows(const Comparison& comparison) const = 0;
  virtual std::vector<Row> GetAllDataRows(const Condition& condition,
                                          const Comparison& comparison) const = 0;
};

// One table of rows of type T, keyed by id in ascending order.
template <class T>
class DataTable final : public DataTableBase, public IDataTable<T> {
 public:
  using typename IDataTable<T>::Row;
  using typename IDataTable<T>::Condition;
  using typename IDataTable<T>::Comparison;

  explicit DataTable(std::string name) : DataTableBase(std::move(name)) {}

  // The base's Name is not virtual, so this override exists to satisfy IDataTable and forwards to
  // the stored name.
  const std::string& Name() const override { return DataTableBase::Name(); }
  // One override fulfils the pure virtual Type of both bases.
  const QuarnFramework::Type& Type() const override {
    return QuarnFramework::Type::Of<T, IDataRow>();
  }
  int Count() const override { return static_cast<int>(m_DataSet.size()); }
  Row operator[](int id) const override { return GetDataRow(id); }
  Row GetDataRow(int id) const override {
    auto it = m_DataSet.find(id);
    return it == m_DataSet.end() ? nullptr : it->second;
  }
  Row MinIdDataRow() const override { return m_MinIdDataRow; }
  Row MaxIdDataRow() const override { return m_MaxIdDataRow; }
  bool HasDataRow(int id) const override { return m_DataSet.count(id) > 0; }
  // Stops at the first match, and throws for an empty condition because the search checks it.
  bool HasDataRow(const Condition& condition) const override {
    return GetDataRow(condition) != nullptr;
  }
  // Walks ids upwards, so the matching row with the lowest id wins: if rows 3 and 7 both match,
  // row 3 is returned.
  Row GetDataRow(const Condition& condition) const override {
    Check(condition);
    for (const auto& [id, row] : m_DataSet)
      if (condition(*row)) return row;
    return nullptr;
  }
  // The vector is a snapshot: rows added later do not appear in it, but the row objects themselves
  // are shared with the table.
  std::vector<Row> GetAllDataRows() const override {
    std::vector<Row> rows;
    rows.reserve(m_DataSet.size());
    for (const auto& [id, row] : m_DataSet) rows.push_back(row);
    return rows;
  }
  std::vector<Row> GetAllDataRows(const Condition& condition) const override {
    Check(condition);
    std::vector<Row> rows;
    for (const auto& [id, row] : m_DataSet)
      if (condition(*row)) rows.push_back(row);
    return rows;
  }
  std::vector<Row> GetAllDataRows(const Comparison& comparison) const override {
    Check(comparison);
    return Sorted(GetAllDataRows(), comparison);
  }
  // Both functions are checked before either is called. Filtering comes first, so the comparison
  // sees only rows that met the condition.
  std::vector<Row> GetAllDataRows(const Condition& condition,
                                  const Comparison& comparison) const override {
    Check(condition);
    Check(comparison);
    return Sorted(GetAllDataRows(condition), comparison);
  }
  typename std::map<int, Row>::const_iterator begin() const { return m_DataSet.begin(); }
  typename std::map<int, Row>::const_iterator end() const { return m_DataSet.end(); }

  // Parses, checks for a duplicate id and only then inserts, so a row that fails either step
  // leaves the table as it was.
  void AddDataRow(const std::string& dataRowText) override {
    auto row = std::make_shared<T>();
    try {
      row->ParseDataRow(dataRowText);
    } catch (const QuarnFrameworkException&) {
      throw;
    } catch (const std::exception& e) {
      // The caught exception travels along as the inner one, so its type and text are not lost.
      throw QuarnFrameworkException(
          Utility::Text::Format("Can not parse data table '{0}' at '{1}' with exception '{2}'.",
                                FullName(), dataRowText, e.what()),
          std::current_exception());
    }
    int id = row->Id();
    if (HasDataRow(id))
      throw QuarnFrameworkException(
          Utility::Text::Format("Already exist '{0}' in data table '{1}'.", id, FullName()));
    m_DataSet.emplace(id, row);
    // With ids 5, 2 and 9 added in that order, the lowest goes 5, 2, 2 and the highest 5, 5, 9.
    if (!m_MinIdDataRow || m_MinIdDataRow->Id() > id) m_MinIdDataRow = row;
    if (!m_MaxIdDataRow || m_MaxIdDataRow->Id() < id) m_MaxIdDataRow = row;
  }
  // The two extra pointers share ownership of their rows; left set, they would keep those rows
  // alive and an emptied table would still report them.
  void Shutdown() override {
    m_DataSet.clear();
    m_MinIdDataRow.reset();
    m_MaxIdDataRow.reset();
  }

 private:
  // Calling an empty std::function would throw std::bad_function_call; this gives the framework's
  // own error before any row is touched.
  static void Check(const Condition& condition) {
    if (!condition) throw QuarnFrameworkException("Condition is invalid.");
  }
  static void Check(const Comparison& comparison) {
    if (!comparison) throw QuarnFrameworkException("Comparison is invalid.");
  }
  // Works on its own copy of the pointers. The sort is stable, so ties keep ascending id order:
  // ids 1, 2, 3 with values 5, 3, 5 sorted by value come out as 2, 1, 3. The comparison must be a
  // strict ordering, false for equal rows.
  static std::vector<Row> Sorted(std::vector<Row> rows, const Comparison& comparison) {
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Row& a, const Row& b) { return comparison(*a, *b); });
    return rows;
  }

  std::map<int, Row> m_DataSet;
  // This and the highest row are null exactly while the table is empty.
  Row m_MinIdDataRow;
  Row m_MaxIdDataRow;
};

}  // namespace QuarnFramework::DataTable
