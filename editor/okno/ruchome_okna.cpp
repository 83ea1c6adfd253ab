#include "editor/okno/ruchome_okna.h"

#include <cmath>
#include <string>

#include "common/typ_modelu.h"
#include "editor/edycja/edycja.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/ruchome.h"
#include "editor/okno/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/okno_drogowe.h"
#include "editor/okno/okno_kolejowe.h"
#include "editor/okno/okno_ruch_dow.h"
#include "editor/okno/okno_sily_polowej.h"
#include "editor/okno/panel_obciazen.h"
#include "editor/okno/widok.h"
#include "editor/schematy.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

// The bars of ZbiorWyboru divided into equal parts no longer than
// `dlugosc` (m), the division's other settings cleared.
void PodzielNaCzesci(Edytor& e, double dlugosc) {
  StanEdycji& st = e.Edycja;
  st.PodzialB = false;
  st.PierwszyOdcinek = st.OstatniOdcinek = 0;
  st.KierunekPomiaru = 0;
  st.Rowno = st.WgDlugosci = st.PelnyZakres = true;
  st.DlugoscMaksymalna = dlugosc;
  PodzielPrety(e);
}

}  // namespace

RuchomeOkna::RuchomeOkna(TFormDane& okno, Edytor& e)
    : ObcRuchome(&okno.PopupMenuObc, "ObcRuchome", "Obc. ruchome"),
      DrogoweObc(&ObcRuchome, "DrogoweObc", "Drogowe.."),
      KolejoweObc(&ObcRuchome, "KolejoweObc", "Kolejowe.."),
      DowolneObc(&ObcRuchome, "DowolneObc", "Dowolne.."),
      NowyTorDow(&okno.PopupMenuObc, "NowyTorDow", "Nowy tor jazdy"),
      PokazTory(&okno.PopupMenuObc, "PokazTory", "Pokaz tory jazdy"),
      UsunTorJazdy(&okno.PopupMenuObc, "UsunTorJazdy", "Usuń tor jazdy"),
      UsunRuchome(&okno.PopupMenuObc, "UsunRuchome", "Usuń ruchome"),
      ListaRuchu(&okno.PopupMenuObc, "ListaRuchu", "Opis obc.ruchom.."),
      ListaRuchuDow(&okno.PopupMenuObc, "ListaRuchuDow", "Opis obc.ruchom.."),
      ZadajSilyP(&okno.PopupMenuSilyS, "ZadajSilyP", "Siła polowa.."),
      PopupMenuRuchome(&okno, "PopupMenuRuchome"),
      DodajRuch(&PopupMenuRuchome, "DodajRuch", "Dodaj siłę.."),
      UsunAllRuch(&PopupMenuRuchome, "UsunAllRuch", "Usuń wszystkie"),
      UsunRuch(&PopupMenuRuchome, "UsunRuch", "Usuń wybrane"),
      EdytujRuch(&PopupMenuRuchome, "EdytujRuch", "Edytuj siłę.."),
      ListaSilPolowych(&PopupMenuRuchome, "ListaSilPolowych", "Lista sił"),
      okno_(okno),
      e_(e) {
  DrogoweObc.OnClick = [this](ui::Component*) {
    if (ElementyToru()) ZadajObciazenieDrogowe();
  };
  KolejoweObc.OnClick = [this](ui::Component*) {
    if (ElementyToru()) ZadajObciazenieKolejowe();
  };
  DowolneObc.OnClick = [this](ui::Component*) {
    if (!ElementyToru()) return;
    e_.Naglowek().RodzajRuchomego = PojazdDowolny;
    NowyTorJazdy();
  };
  NowyTorDow.OnClick = [this](ui::Component*) { NowyTorJazdy(); };
  PokazTory.OnClick = [this](ui::Component*) {
    PokazTory.SetChecked(!PokazTory.Checked());
    okno_.Przerysuj();
  };
  UsunRuchome.OnClick = [this](ui::Component*) {
    if (!ob::UsunObciazeniaRuchome(e_)) return;
    Definicja = TObcDrogowe{};
    if (PokazTory.Checked()) {
      PokazTory.SetChecked(false);
      okno_.Przerysuj();
    }
  };
  ZadajSilyP.OnClick = [this](ui::Component*) {
    if (e_.AktualnySchemat < 1) return;
    e_.BiezacySchemat.SilyPolowe = 1;
    if (e_.BiezacySchemat.Nazwa.Tekst().empty()) e_.BiezacySchemat.Nazwa.Ustaw("Siły polowe");
    ZadajSilyPolowe();
  };
  DodajRuch.OnClick = [this](ui::Component*) {
    if (PrzyciskPolowych()) ZadajSilyPolowe();
    else DodajSilyRuchome();
  };
  UsunAllRuch.OnClick = [this](ui::Component*) {
    std::vector<TSilaPola>& lista = PrzyciskPolowych() ? e_.Obciazenia.SilyPolowe : e_.Obciazenia.SilyRuchome;
    // Deleted forces keep their place with case 0 until the case is stored.
    for (TSilaPola& s : lista) s.Schemat = 0;
    e_.SchematZmieniony = true;
    e_.Naglowek().ModelZmieniony = 1;
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->PokazPrzyciski();
    okno_.Przerysuj();
  };
  ListaRuchu.OnClick = [this](ui::Component*) { PokazDefinicje(1); };
  ListaSilPolowych.OnClick = [this](ui::Component*) { RozpocznijListeSil(); };
  UsunRuch.OnClick = [this](ui::Component*) { WybierzSily(1); };
  EdytujRuch.OnClick = [this](ui::Component*) { WybierzSily(2); };
  // The load panel's rotation button edits the moving or field forces of
  // a case that holds them.
  if (okno_.PrzyciskiObciazen) {
    ui::SpeedButton& b = okno_.PrzyciskiObciazen->SpeedButtonObroty;
    b.OnClick = [this, dalej = b.OnClick](ui::Component* c) {
      if (ob::SaSilyRuchomeLubPolowe(e_)) PokazMenuSilRuchomych();
      else if (dalej) dalej(c);
    };
  }
  okno_.PopupMenuSilyS.OnPopup = [this, dalej = okno_.PopupMenuSilyS.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    ZadajSilyP.SetVisible(e_.Tryb != TrybSchematu::Pokaz);
  };
  okno_.PopupMenuObc.OnPopup = [this, dalej = okno_.PopupMenuObc.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    OdswiezMenu();
  };
  OdswiezMenu();
}

std::vector<TObcDrogowe> RuchomeOkna::Definicje(bool komunikat) {
  std::vector<TObcDrogowe> dru;
  const PlikZadania& p = e_.Pliki().DRU;
  if (!p.Istnieje()) return dru;
  const StanPliku st = p.CzytajWszystkie(dru);
  if (st != StanPliku::Ok) {
    if (komunikat) (void)OdczytUdany(e_, p, st);
    dru.clear();
  }
  return dru;
}

bool RuchomeOkna::DefinicjeCzytelne() {
  const PlikZadania& p = e_.Pliki().DRU;
  std::vector<TObcDrogowe> dru;
  return !p.Istnieje() || OdczytUdany(e_, p, p.CzytajWszystkie(dru));
}

void RuchomeOkna::OdswiezMenu() {
  TNaglowekZadania& h = e_.Naglowek();
  const bool M = okno_.SpeedButtonMenu.Down();
  // The menu as it opens reads the definitions quietly: a damaged file is
  // reported by the command that uses it.
  const std::vector<TObcDrogowe> dru = Definicje(false);
  if (!e_.Pliki().DRU.Istnieje()) h.RodzajRuchomego = 0;
  const bool jest = h.RodzajRuchomego != 0;
  // A railway definition is given anew through "Kolejowe..", which keeps
  // its vehicle; the other vehicles get a further track here.
  const bool kolejowy = !dru.empty() && dru.front().Rodzina == PojazdKolejowy;
  ObcRuchome.SetVisible(M && h.TypModelu != BelkaProsta);
  NowyTorDow.SetVisible(jest && !kolejowy && (h.RodzajRuchomego == 1 || h.RodzajRuchomego == 3));
  PokazTory.SetVisible(jest);
  UsunRuchome.SetVisible(jest);
  // "Usuń tor jazdy": one item a definition, by its number and name.
  usunTory_.clear();
  for (std::size_t k = 0; k < dru.size(); ++k) {
    const int n = static_cast<int>(k + 1);
    auto m = std::make_unique<ui::MenuItem>(&UsunTorJazdy, "UsunTorJazdy" + std::to_string(n),
                                            std::to_string(n) + ". " + dru[k].Opis.Tekst());
    m->OnClick = [this, n](ui::Component*) {
      if (ob::UsunDefinicjeToru(e_, n)) okno_.Przerysuj();
    };
    usunTory_.push_back(std::move(m));
  }
  UsunTorJazdy.SetVisible(dru.size() > 1);
  // "Opis obc.ruchom..": the one definition of kind 2, else one item a
  // definition.
  ListaRuchu.SetVisible(h.RodzajRuchomego == 2);
  const bool dow = h.RodzajRuchomego == 1 || h.RodzajRuchomego == 3;
  ListaRuchuDow.SetVisible(dow && !dru.empty());
  opisyTorow_.clear();
  for (std::size_t k = 0; dow && k < dru.size(); ++k) {
    const int n = static_cast<int>(k + 1);
    auto m = std::make_unique<ui::MenuItem>(&ListaRuchuDow, "ListaRuchuDow" + std::to_string(n),
                                            std::to_string(n) + ". " + dru[k].Opis.Tekst());
    m->OnClick = [this, n](ui::Component*) { PokazDefinicje(n); };
    opisyTorow_.push_back(std::move(m));
  }
}

bool RuchomeOkna::ElementyToru() {
  TNaglowekZadania& h = e_.Naglowek();
  if (h.TypModelu != Powloka) return true;
  if (!WybierzPretyLubPowloki(okno_, e_)) return false;
  const auto [prety, plaskie] = PokazanePretyIPlaskie(e_);
  if (prety && plaskie) return false;  // the question stands until one of them is shown
  if (prety) h.ElementyObcRuchomych = 1;
  if (plaskie) h.ElementyObcRuchomych = 2;
  return true;
}

bool RuchomeOkna::Pokaz(ui::Form& d) {
  // A case open for editing is stored first: the generated cases follow
  // the task's cases.
  if (e_.AktualnySchemat > 0 && okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->KoniecObc();
  return okno_.EdycjaGeometrii->PokazDialog(d);
}

bool RuchomeOkna::ZadajObciazenieDrogowe() {
  // A definition not yet read from the task takes its number after the
  // task's last one: a new road vehicle never overwrites a stored one.
  if (!DefinicjeCzytelne()) return false;
  if (Definicja.NumerPojazdu == 0) Definicja.NumerPojazdu = static_cast<std::uint8_t>(Definicje().size());
  TFormDrogowe d(e_, Definicja, e_.Pliki().DRU.Istnieje());
  if (!Pokaz(d)) return false;
  WybierzTor();
  return true;
}

bool RuchomeOkna::ZadajObciazenieKolejowe() {
  if (!DefinicjeCzytelne()) return false;
  const std::vector<TObcDrogowe> dru = Definicje();
  if (!dru.empty() && dru.front().Rodzina == PojazdKolejowy) Definicja = dru.front();
  TFormKolej d(e_, Definicja, !dru.empty());
  if (!Pokaz(d)) return false;
  // The railway load keeps its tracks: the new one is counted after them.
  if (!dru.empty() && dru.front().Rodzina == PojazdKolejowy) {
    const TObcDrogowe& stary = dru.front();
    const int n = stary.LiczbaTorow;
    const bool prosty = Definicja.ProstyTor[0] != 0;
    std::copy(std::begin(stary.ProstyTor), std::end(stary.ProstyTor), std::begin(Definicja.ProstyTor));
    std::copy(&stary.PunktyToru[0][0], &stary.PunktyToru[0][0] + 20 * 9, &Definicja.PunktyToru[0][0]);
    Definicja.LiczbaPozycjiRazem = stary.LiczbaPozycjiRazem;
    if (n < 20) {
      Definicja.LiczbaTorow = static_cast<std::uint8_t>(n + 1);
      Definicja.ProstyTor[n] = prosty ? 1 : 0;
    }
  }
  WybierzTor();
  return true;
}

bool RuchomeOkna::NowyTorJazdy() {
  if (!DefinicjeCzytelne()) return false;
  const std::vector<TObcDrogowe> dru = Definicje();
  if (!dru.empty()) Definicja = dru.back();
  if (e_.Naglowek().RodzajRuchomego == PojazdDrogowy) {
    TFormDrogowe d(e_, Definicja, !dru.empty());
    if (!Pokaz(d)) return false;
  } else {
    TFormRuchDow d(e_, Definicja, dru);
    if (!Pokaz(d)) return false;
  }
  WybierzTor();
  return true;
}

void RuchomeOkna::WybierzTor() {
  const int n = Definicja.LiczbaTorow;
  const bool prosty = n < 1 || Definicja.ProstyTor[n - 1] != 0;
  PokazTory.SetChecked(true);
  okno_.EdycjaGeometrii->RozpocznijWyborPunktow("Wybierz tor jazdy", !prosty, [this, prosty] {
    StanEdycji& s = e_.Edycja;
    if (s.PunktyWyboru.size() < (prosty ? 2u : 3u)) return;
    std::vector<TPunkt3> p;
    for (const TPunktWyboru& q : s.PunktyWyboru) p.push_back(PunktWyboru(e_, q));
    s.PunktyWyboru.clear();
    // The bars the track runs on are divided so that no part is longer
    // than half the spacing of the positions.
    ob::GenerujSchematyRuchome(e_, Definicja, p, [this](double dlugosc) { PodzielNaCzesci(e_, dlugosc); });
    okno_.SpeedButtonZakoncz.Click();
    okno_.EdycjaGeometrii->PoZmianie(e_);
  });
}

bool RuchomeOkna::PrzyciskPolowych() const {
  return okno_.PrzyciskiObciazen && okno_.PrzyciskiObciazen->SpeedButtonObroty.Caption() == "Siły polowe";
}

void RuchomeOkna::PokazMenuSilRuchomych() {
  const bool edycja = e_.Tryb != TrybSchematu::Pokaz;
  for (ui::MenuItem* m : {&DodajRuch, &UsunAllRuch, &UsunRuch, &EdytujRuch}) m->SetVisible(edycja);
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuRuchome.Popup(p.X, p.Y);
}

bool RuchomeOkna::PrzylozSile(const TSilaPola& s, bool ruchoma) {
  const ob::MiejscePunktu m = ob::PrzylozSilePolowa(e_, {s.P[0], s.P[1], s.P[2]}, {s.Punkt[0], s.Punkt[1], s.Punkt[2]},
                                                    Definicja.Odchylka, ruchoma);
  if (m.Numer == 0) return false;
  if (m.NaPrecie) {
    e_.ZbiorWyboru = {m.Numer};
    PodzielNaCzesci(e_, 1.0);
    okno_.EdycjaGeometrii->PoZmianie(e_);
  }
  okno_.Przerysuj();
  return true;
}

void RuchomeOkna::WybierzSily(int rodzaj) {
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
  okno_.EdycjaGeometrii->RozpocznijWyborPretow("Wybierz siły", [this, rodzaj] { PoWyborzeSil(rodzaj); });
  okno_.EdycjaGeometrii->OknoWybor.Click();
  okno_.SpeedButtonZakoncz.SetVisible(true);
}

void RuchomeOkna::PoWyborzeSil(int rodzaj) {
  const StanEdycji& st = e_.Edycja;
  std::vector<TSilaPola>& lista = ob::MaSilyRuchome(e_) ? e_.Obciazenia.SilyRuchome : e_.Obciazenia.SilyPolowe;
  const bool ruchome = &lista == &e_.Obciazenia.SilyRuchome;
  auto wybrana = [&](const TSilaPola& s) {
    if (s.Schemat <= 0) return false;
    const ui::TPoint p = RzutujPunkt(e_, {s.Punkt[0], s.Punkt[1], s.Punkt[2]});
    return st.Lewy < p.X && p.X < st.Prawy && st.Gorny < p.Y && p.Y < st.Dolny;
  };
  bool zmiana = false;
  for (TSilaPola& s : lista) {
    if (!wybrana(s)) continue;
    if (rodzaj == 1) {
      s.Schemat = 0;  // dropped when the case is stored
      zmiana = true;
      continue;
    }
    if (ruchome) EdytujSileRuchoma(s);
    else EdytujSilePolowa(s);
    break;
  }
  if (zmiana) {
    e_.SchematZmieniony = true;
    e_.Naglowek().ModelZmieniony = 1;
  }
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->PokazPrzyciski();
  okno_.Przerysuj();
}

void RuchomeOkna::EdytujSileRuchoma(TSilaPola& s) {
  // The forces shown in the frame of the first track of the first
  // definition: along it, across it, and vertical downwards.
  double alfa = 0;
  const std::vector<TObcDrogowe> dru = Definicje(false);
  if (!dru.empty()) {
    const double* t = dru.front().PunktyToru[0];
    alfa = std::atan2(t[4] - t[1], t[3] - t[0]);
  }
  const double c = std::cos(alfa), sn = std::sin(alfa);
  BiezacaSila = s;
  BiezacaSila.P[0] = s.P[0] * c + s.P[1] * sn;
  BiezacaSila.P[1] = s.P[0] * sn - s.P[1] * c;
  BiezacaSila.P[2] = -s.P[2];
  TFormNowaSilaR d(e_, BiezacaSila, e_.AktualnySchemat, true, false, OpisSilPolowych);
  if (okno_.PrzyciskiObciazen && okno_.PrzyciskiObciazen->SpeedButtonObroty.Caption() == "Ruchome")
    d.SetCaption("Siła ruchoma");
  const bool ok = okno_.EdycjaGeometrii->PokazDialog(d);
  const TSilaPola n = BiezacaSila;
  BiezacaSila = TSilaPola{};
  if (!ok) return;
  if (ob::ZnajdzMiejscePunktu(e_, n.Punkt[0], n.Punkt[1], n.Punkt[2], Definicja.Odchylka).Numer == 0) {
    KomunikatEdytora(e_, "INFORMACJA", "Siła działa poza modelem", "", "OK");
    return;
  }
  s = n;
  s.P[0] = n.P[0] * c + n.P[1] * sn;
  s.P[1] = n.P[0] * sn - n.P[1] * c;
  s.P[2] = -n.P[2];
  e_.SchematZmieniony = true;
  e_.Naglowek().ModelZmieniony = 1;
}

void RuchomeOkna::EdytujSilePolowa(TSilaPola& s) {
  BiezacaSila = s;
  TFormNowaSilaPol d(e_, BiezacaSila, e_.AktualnySchemat, OpisSilPolowych);
  const bool ok = okno_.EdycjaGeometrii->PokazDialog(d);
  const TSilaPola n = BiezacaSila;
  BiezacaSila = TSilaPola{};
  if (!ok) return;
  const ob::MiejscePunktu m = ob::ZnajdzMiejscePunktu(e_, n.Punkt[0], n.Punkt[1], n.Punkt[2], Definicja.Odchylka);
  if (m.Numer == 0) {
    KomunikatEdytora(e_, "INFORMACJA", "Siła działa poza modelem", "", "OK");
    return;
  }
  s = n;
  e_.SchematZmieniony = true;
  e_.Naglowek().ModelZmieniony = 1;
  if (m.NaPrecie) {
    e_.ZbiorWyboru = {m.Numer};
    PodzielNaCzesci(e_, 1.0);
    okno_.EdycjaGeometrii->PoZmianie(e_);
  }
}

bool RuchomeOkna::DodajSilyRuchome() {
  e_.Naglowek().ModelZmieniony = 1;
  e_.SchematZmieniony = true;
  // A generated case takes moving forces, any other one field forces.
  const bool ruchoma = e_.BiezacySchemat.SilyRuchome != 0;
  bool dodane = false;
  for (;;) {
    okno_.KoniecTrybuEdycji(false, false);
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
    TFormNowaSilaR d(e_, BiezacaSila, e_.AktualnySchemat, !e_.Obciazenia.SilyRuchome.empty(),
                     !e_.Obciazenia.SilyPolowe.empty(), OpisSilPolowych);
    d.SpeedButtonAnuluj.SetCaption("Koniec");
    if (okno_.PrzyciskiObciazen && okno_.PrzyciskiObciazen->SpeedButtonObroty.Caption() == "Ruchome")
      d.SetCaption("Siła ruchoma");
    d.SetBounds(okno_.PozycjaOkna.X, okno_.PozycjaOkna.Y, d.Width(), d.Height());
    const bool ok = d.ShowModal() == ui::mrOk;
    if (!ok) {
      okno_.PozycjaOkna = {d.Left(), d.Top()};
      break;
    }
    TSilaPola s = BiezacaSila;
    BiezacaSila = TSilaPola{};
    // The dialog's vertical force is positive downwards.
    if (ruchoma) s.P[2] = -s.P[2];
    dodane |= PrzylozSile(s, ruchoma);
    // The next dialog a little aside, not over the force just given.
    okno_.PozycjaOkna = {d.Left() + 20, d.Top() + 20};
  }
  if (okno_.PrzyciskiObciazen) {
    okno_.PrzyciskiObciazen->WlaczPrzyciski(true);
    okno_.PrzyciskiObciazen->PokazPrzyciski();
  }
  okno_.KoniecTrybuEdycji(true, true);
  return dodane;
}

bool RuchomeOkna::ZadajSilyPolowe() {
  e_.Naglowek().ModelZmieniony = 1;
  e_.SchematZmieniony = true;
  bool dodane = false;
  for (;;) {
    okno_.KoniecTrybuEdycji(false, false);
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
    TFormNowaSilaPol d(e_, BiezacaSila, e_.AktualnySchemat, OpisSilPolowych);
    d.SetBounds(okno_.PozycjaOkna.X, okno_.PozycjaOkna.Y, d.Width(), d.Height());
    const bool ok = d.ShowModal() == ui::mrOk;
    okno_.PozycjaOkna = {d.Left(), d.Top()};
    if (!ok) break;
    // The point is found with the moving loads' selection deviation; a
    // force at the place of another replaces it after the question.
    const TSilaPola s = BiezacaSila;
    BiezacaSila = TSilaPola{};
    dodane |= PrzylozSile(s, false);
  }
  if (!dodane && e_.Obciazenia.SilyPolowe.empty()) e_.BiezacySchemat.SilyPolowe = 0;
  if (okno_.PrzyciskiObciazen) {
    okno_.PrzyciskiObciazen->WlaczPrzyciski(true);
    okno_.PrzyciskiObciazen->PokazPrzyciski();
  }
  okno_.KoniecTrybuEdycji(true, true);
  return dodane;
}

}  // namespace qd6::edytor
