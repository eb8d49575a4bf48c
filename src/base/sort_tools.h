#pragma once
// SortTools: orderings of records by one field. KeyLowerSorter (&T::field) orders lowest first;
// with std::stable_sort records of equal keys keep their order.
//
//   std::stable_sort(list.begin(), list.end(), SortTools::KeyLowerSorter(&Row::level));
namespace SortTools {

template <class T, class K>
auto KeyLowerSorter(K T::*key) {
  return [key](const T& a, const T& b) { return a.*key < b.*key; };
}

}  // namespace SortTools
