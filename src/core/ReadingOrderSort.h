#pragma once

#include <QList>

#include <utility>

namespace quorbel {

// A stable sort that never fails when the comparison is inconsistent (not
// transitive): insertion sort for short lists, a merge sort for longer ones.
// std::stable_sort may read out of bounds on such a comparison; these never do.
template <typename T, typename Before>
void sortTolerantly(QList<T>& items, Before before) {
  constexpr qsizetype insertionLimit = 20;
  const qsizetype count = items.size();
  if (count < 2) return;
  if (count <= insertionLimit) {
    for (qsizetype i = 1; i < count; ++i) {
      T item = std::move(items[i]);
      qsizetype j = i;
      while (j > 0 && before(item, items[j - 1])) {
        items[j] = std::move(items[j - 1]);
        --j;
      }
      items[j] = std::move(item);
    }
    return;
  }
  const qsizetype middle = count / 2;
  QList<T> left = items.mid(0, middle);
  QList<T> right = items.mid(middle);
  sortTolerantly(left, before);
  sortTolerantly(right, before);
  qsizetype l = 0, r = 0, out = 0;
  while (l < left.size() && r < right.size()) {
    // Take from the right only when it strictly goes first: keeps the sort stable.
    if (before(right[r], left[l]))
      items[out++] = std::move(right[r++]);
    else
      items[out++] = std::move(left[l++]);
  }
  while (l < left.size()) items[out++] = std::move(left[l++]);
  while (r < right.size()) items[out++] = std::move(right[r++]);
}

}  // namespace quorbel
