#include "editor/podpory/baza_podpor.h"

#include <vector>

#include "platform/pliki.h"

namespace qd6::edytor {

std::string FolderBazyPodpor(const std::string& folderProgramu) {
  return (folderProgramu.empty() ? platform::ProgramFolder() : folderProgramu) + "/Baza_Podpor";
}

StanPliku CzytajOpisPodpory(const std::string& plik, TOpisSlupaSciany& r) {
  const PlikZadania p(plik, sizeof(TOpisSlupaSciany));
  const std::int64_t n = p.RozmiarBajtow();
  if (n < 0) return StanPliku::Brak;
  // One record and nothing else: a file of an older form is another size.
  if (n != static_cast<std::int64_t>(sizeof(TOpisSlupaSciany))) return StanPliku::Zniszczony;
  return p.Czytaj(0, r);
}

StanPliku ZapiszOpisPodpory(const std::string& plik, const TOpisSlupaSciany& r) {
  const PlikZadania p(plik, sizeof(TOpisSlupaSciany));
  return p.ZapiszWszystkie(std::vector<TOpisSlupaSciany>{r});
}

}  // namespace qd6::edytor
