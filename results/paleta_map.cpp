#include "results/paleta_map.h"

#include "common/mapy_kolorow.h"

namespace qd6::wyniki {

ui::Color KolorSkali(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<ui::Color>(0x02000000u | static_cast<std::uint32_t>(ui::RGB(r, g, b)));
}

void CzytajPaleteKolorow(Wyniki& w, bool plikKolory) {
  TStanPlaskich& p = w.Plaskie;
  const std::string folder = p.FolderProgramu.empty() ? std::string(".") : p.FolderProgramu;
  SkalaKolorow s = SkalaWbudowana();
  auto& K = p.KoloryMapy;
  auto zeSkali = [&] {
    for (int k = 1; k <= 20; ++k) K[k] = KolorSkali(s[k].R, s[k].G, s[k].B);
  };
  if (w.Warstwa.Zbrojenie) {
    // A reinforcement colour file: twenty colours as stored, slot k from
    // record k (.KTX, .KTY) or from record 21 - k (the plate layers).
    struct Plik {
      const char* rozszerzenie;
      bool zaznaczony;
      bool wprost;
    };
    const TMenuZelbetu& m = w.ZelbetPlyt.Menu;  // the layer checked in the RC menu
    const Plik pliki[6] = {{"KTX", m.TarczaX, true},   {"KTY", m.TarczaY, true},   {"KGX", m.PlytaGX, false},
                           {"KGY", m.PlytaGY, false}, {"KDX", m.PlytaDX, false}, {"KDY", m.PlytaDY, false}};
    bool jakikolwiek = false;
    for (const Plik& f : pliki) jakikolwiek = jakikolwiek || w.Plik(f.rozszerzenie, 4).Istnieje();
    if (!jakikolwiek) {
      if (!CzytajPlikSkali(folder + PlikKoloZbr, s)) static_cast<void>(CzytajPlikSkali(folder + PlikKolo20, s));  // neither keeps the scale as it was
      zeSkali();
    } else {
      zeSkali();
      for (const Plik& f : pliki) {
        std::vector<std::uint32_t> kolory;
        if (!f.zaznaczony || w.Plik(f.rozszerzenie, 4).CzytajWszystkie(kolory) != StanPliku::Ok || kolory.size() < 20)
          continue;
        for (int k = 1; k <= 20; ++k) K[f.wprost ? k : 21 - k] = static_cast<ui::Color>(kolory[k - 1]);
      }
    }
  } else {
    static_cast<void>(CzytajPlikSkali(folder + (plikKolory ? PlikKolory : PlikKolo20), s));  // a missing or short file keeps the scale as it was
    zeSkali();
  }
  p.KoloryMapyKopia = K;
}

}  // namespace qd6::wyniki
