#include "analysis/RelationPhrases.h"

#include "analysis/RelationCodes.h"
#include "db/AhnenDB.h"

namespace {

bool IsParent(int code) { return code == rcVater || code == rcMutter; }
bool IsChild(int code) { return code == rcSohn || code == rcTochter; }

std::string HalfWord(int childCode) { return childCode == rcSohn ? "Halbbruder" : "Halbschwester"; }

std::string Phrase(const std::vector<std::string>& words) {
  std::string phrase;
  for (const std::string& word : words) phrase += (phrase.empty() ? " " : " von ") + word;
  return phrase + " ";
}

}  // namespace

TRelationPhrases BuildRelationPhrases(const std::vector<TPath>& path, const THalfSiblings& halfSiblings) {
  const std::size_t n = path.size() - 1;
  // halfAt[i]: step i is a parent shared only between steps i - 1 and i + 1.
  std::vector<bool> halfAt(path.size(), false);
  for (std::size_t i = 1; i < n; ++i)
    halfAt[i] = IsParent(path[i].Relation) && IsChild(path[i + 1].Relation) &&
                halfSiblings(path[i - 1].PersonId, path[i + 1].PersonId);

  // Person 2 back to person 1: the word of each step's Relation.
  std::vector<std::string> of2;
  for (std::size_t i = n; i >= 1; --i) {
    if (i >= 2 && halfAt[i - 1]) {
      of2.push_back(HalfWord(path[i].Relation));
      --i;
    } else {
      of2.push_back(RelationWord(path[i].Relation));
    }
  }
  // Person 1 on to person 2: what each step's person is to the next.
  std::vector<std::string> of1;
  for (std::size_t i = 1; i <= n; ++i) {
    if (halfAt[i]) {
      of1.push_back(HalfWord(path[i].InverseRelation));
      ++i;
    } else {
      of1.push_back(RelationWord(path[i].InverseRelation));
    }
  }
  return {Phrase(of2), Phrase(of1)};
}

bool HalfSiblingsInDb(TAhnenDB& db, int a, int b) {
  const auto pa = db.getPerson(a);
  const auto pb = db.getPerson(b);
  if (pa->Vater <= 0 || pa->Mutter <= 0 || pb->Vater <= 0 || pb->Mutter <= 0) return false;
  const auto parentOfB = [&pb](int id) { return id == pb->Vater || id == pb->Mutter; };
  return parentOfB(pa->Vater) != parentOfB(pa->Mutter);
}
