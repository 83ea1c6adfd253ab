#include "editor/okno/przekroje/lista_przekrojow.h"

#include <algorithm>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/okno_formatu.h"
#include "editor/okno/szkic.h"
#include "editor/przekroje/przekroje.h"

namespace qd6::edytor {

std::vector<std::int32_t> UzywanePrzekroje(Edytor& e) {
  std::vector<std::int32_t> u;
  auto dodaj = [&u](std::int32_t s) {
    if (s > 0 && std::find(u.begin(), u.end(), s) == u.end()) u.push_back(s);
  };
  for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
    const std::int32_t n = static_cast<std::int32_t>(i + 1);
    if (e.ElementyPretowe[i].Wezel1 <= 0 || !PretWidoczny(e, n)) continue;
    dodaj(e.ElementyPretowe[i].Przekroj);
    dodaj(e.ElementyPretowe[i].Przekroj2);
  }
  return u;
}

void PokazListePrzekrojow(TFormDane& okno, Edytor& e) {
  e.ZbiorWyboru = UzywanePrzekroje(e);
  std::vector<std::int32_t> numery = e.ZbiorWyboru;
  std::sort(numery.begin(), numery.end());
  std::vector<TPrzekroj> p;
  static_cast<void>(CzytajPrzekroje(e, p));  // a damaged file lists the sections it holds
  const bool pelne = static_cast<int>(e.TypModelu()) >= 3;
  const bool en = e.Materialy.UkladWspEN;
  std::vector<std::string> naglowki = {"Nr", "Opis", " A[cm2] "};
  if (pelne) {
    for (const char* n : {"Ay", "Az"}) naglowki.push_back(std::string(" ") + n + "`[cm2] ");
    for (const char* n : {"Jx", "Jy", "Jz"}) naglowki.push_back(std::string(" ") + n + "`[cm4] ");
  }
  // Cells without the blank the list puts in front of every column but the
  // first; the name and the numbers end flush right. Built again when
  // "Format" changes the listing's decimals.
  auto zbuduj = [&e, &p, numery, pelne, en, naglowki] {
    const int miejsca = e.Naglowek().MiejscaListy;
    // The listing keeps trailing zeros so that the decimals of a column line up.
    const TrybListyLiczb trybListy(e.Liczby);
    std::vector<std::vector<std::string>> wiersze;
    for (std::int32_t s : numery) {
      std::vector<std::string> w = {std::to_string(s), "", ""};
      if (s > static_cast<std::int32_t>(p.size())) {
        wiersze.push_back(w);
        continue;
      }
      const TPrzekroj& r = p[static_cast<std::size_t>(s - 1)];
      w[1] = r.Nazwa.Tekst();
      w[2] = FormatujLiczbe(e.Liczby, miejsca, r.A);
      if (pelne)
        for (double v : {en ? r.Az : r.Ay, en ? r.Ay : r.Az, r.Jx, en ? r.Jz : r.Jy, en ? r.Jy : r.Jz})
          w.push_back(FormatujLiczbe(e.Liczby, miejsca, v));
      wiersze.push_back(std::move(w));
    }
    for (std::size_t k = 1; k < naglowki.size(); ++k) {
      std::size_t szer = k == 1 ? 0 : LiczbaZnakow(naglowki[k]) - 1;
      for (const auto& w : wiersze)
        if (k < w.size()) szer = std::max(szer, LiczbaZnakow(w[k]));
      for (auto& w : wiersze)
        if (k < w.size()) w[k] = DopelnijZLewej(w[k], szer);
    }
    return wiersze;
  };
  const std::vector<std::vector<std::string>> wiersze = zbuduj();
  e.Przekroje.ListaOtwarta = true;
  okno.Przerysuj();
  {
    TFormListaKolumn d("TFormListy", "Lista używanych przekrojów", naglowki, wiersze);
    d.UstawZadanie(e);
    UstawFormatListy(d, okno, e, zbuduj);
    okno.PokazDialog(d);
  }
  e.Przekroje.ListaOtwarta = false;
  e.ZbiorWyboru.clear();
  okno.Przerysuj();
}

void RysujNumeryPrzekrojow(Edytor& e, ui::Canvas& c) {
  if (!e.Przekroje.ListaOtwarta) return;
  const StanRysunku& r = e.Rysunek;
  UstawPioroSzkicu(e, c, 1, r.KolorGranatowy, ui::psSolid, 8, r.KolorGranatowy, 0, r.KolorTla, ui::bsClear);
  for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
    const std::int32_t n = static_cast<std::int32_t>(i + 1);
    const TPret& b = e.ElementyPretowe[i];
    ui::TPoint p1, p2;
    if (b.Wezel1 <= 0 || b.Przekroj <= 0 || !PretWidoczny(e, n) || !PunktyPreta(e, n, p1, p2)) continue;
    std::string t = std::to_string(b.Przekroj);
    if (b.Przekroj2 > 0) t.append("/").append(std::to_string(b.Przekroj2));
    c.TextOut((p1.X + p2.X) / 2 + 3, (p1.Y + p2.Y) / 2 + 3, t);
  }
}

}  // namespace qd6::edytor
