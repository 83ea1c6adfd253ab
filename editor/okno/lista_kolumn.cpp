#include "editor/okno/lista_kolumn.h"

#include <algorithm>

namespace qd6::edytor {

TFormListaKolumn::TFormListaKolumn(const std::string& nazwa, const std::string& tytul,
                                   const std::vector<std::string>& naglowki,
                                   const std::vector<std::vector<std::string>>& wiersze,
                                   const std::vector<bool>& linie)
    : Form(nazwa) {
  SetCaption(tytul);
  SetBorderStyle(ui::bsDialog);
  SetClientSize(300, 260);
  ListBox1.SetBounds(8, 8, 284, 210);
  ListBox1.GetFont().Name = "Courier New";
  ButtonOK.SetBounds(112, 226, 75, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetModalResult(ui::mrOk);
  // Widths in characters, not bytes: the cells hold Polish letters.
  auto dlugosc = [](const std::string& t) {
    return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  };
  auto linia = [&linie](std::size_t i) { return i < linie.size() && linie[i]; };
  std::vector<std::size_t> szer(naglowki.size(), 0);
  for (std::size_t k = 0; k < szer.size(); ++k) szer[k] = dlugosc(naglowki[k]);
  for (std::size_t i = 0; i < wiersze.size(); ++i)
    for (std::size_t k = 0; !linia(i) && k < wiersze[i].size() && k < szer.size(); ++k)
      szer[k] = std::max(szer[k], dlugosc(wiersze[i][k]) + 1);
  std::string naglowek;
  for (std::size_t k = 0; k < naglowki.size(); ++k) {
    const std::size_t n = dlugosc(naglowki[k]);
    naglowek += naglowki[k] + std::string(szer[k] > n ? szer[k] - n : 0, ' ');
  }
  ListBox1.Items().Add(naglowek);
  for (std::size_t i = 0; i < wiersze.size(); ++i) {
    const auto& w = wiersze[i];
    if (linia(i)) {
      ListBox1.Items().Add(w.empty() ? std::string() : w.front());
      continue;
    }
    std::string t;
    for (std::size_t k = 0; k < w.size() && k < szer.size(); ++k) {
      const std::string pole = k == 0 ? w[k] : " " + w[k];
      const std::size_t n = dlugosc(pole);
      const std::string wypelnienie(szer[k] > n ? szer[k] - n : 0, ' ');
      t += k == 0 ? wypelnienie + pole : pole + wypelnienie;
    }
    ListBox1.Items().Add(t);
  }
}

void PokazListeKolumn(ui::TPoint& miejsce, const std::string& nazwa, const std::string& tytul,
                      const std::vector<std::string>& naglowki, const std::vector<std::vector<std::string>>& wiersze,
                      const std::vector<bool>& linie) {
  TFormListaKolumn d(nazwa, tytul, naglowki, wiersze, linie);
  d.SetBounds(miejsce.X, miejsce.Y, d.Width(), d.Height());
  d.ShowModal();
  miejsce = {d.Left(), d.Top()};
}

}  // namespace qd6::edytor
