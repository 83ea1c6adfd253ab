#include "editor/okno/obciazenia/panel_obciazen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_obciazen.h"
#include "common/rodzaj_obliczen.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/ciagle.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/ruchome.h"
#include "editor/obciazenia/typy_linii.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/obciazenia/okno_ciezaru.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/obciazenia/masy/okno_obrotow.h"
#include "editor/okno/obciazenia/okno_pokaz_nr.h"
#include "editor/cofanie.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/podpory/zmienny_uklad_okna.h"
#include "editor/schematy.h"
#include "editor/okno/szkic.h"
#include "ui/aplikacja.h"
#include "ui/kolory.h"
#include "ui/menu.h"

namespace qd6::edytor {

namespace {

// The rows of the panel: the number and "M", "Koniec obc.", then a button a
// row.
constexpr int kSzerokosc = 92;
constexpr int kPierwszyPrzycisk = 58;
constexpr int kWiersz = 23;

bool TrzymaSily(const Edytor& e) {
  const TSchematObciazen& s = e.BiezacySchemat;
  return s.SilySkupione || !e.Obciazenia.SilySkupione.empty();
}
bool TrzymaLiniowe(const Edytor& e) {
  const TSchematObciazen& s = e.BiezacySchemat;
  return s.LinioweNaPretach || s.LinioweNaKrawedziach || !e.Obciazenia.LinioweNaPretach.empty() ||
         !e.Obciazenia.LinioweNaKrawedziach.empty();
}
bool TrzymaCiagle(const Edytor& e) {
  return e.BiezacySchemat.Ciagle || !e.Obciazenia.Cisnienia.empty() || !e.Obciazenia.CiagleOsiowe.empty();
}
bool TrzymaTemperatury(const Edytor& e) {
  return e.BiezacySchemat.Temperatury || !e.Obciazenia.Temperatury.empty();
}
bool TrzymaSkurcz(const Edytor& e) {
  const TSchematObciazen& s = e.BiezacySchemat;
  return s.SkurczPretow || s.SkurczPlaskich || !e.Obciazenia.SkurczPretow.empty() ||
         !e.Obciazenia.SkurczPlaskich.empty();
}
bool TrzymaNaciagi(const Edytor& e) { return e.BiezacySchemat.Naciagi || !e.Obciazenia.Naciagi.empty(); }
bool TrzymaPrzemieszczenia(const Edytor& e) {
  return e.BiezacySchemat.Przemieszczenia != 0 || !e.Obciazenia.Przemieszczenia.empty();
}

bool TrzymaObroty(const Edytor& e) { return e.BiezacySchemat.Obroty > 0 || e.BiezacySchemat.Przyspieszenie > 0; }

bool CosWSchemacie(const Edytor& e) {
  const TSchematObciazen& s = e.BiezacySchemat;
  const bool ciezar = s.Grawitacja[0] != 0 || s.Grawitacja[1] != 0 || s.Grawitacja[2] != 0;
  return ciezar || TrzymaObroty(e) || TrzymaSily(e) || TrzymaLiniowe(e) || TrzymaCiagle(e) || TrzymaTemperatury(e) ||
         TrzymaSkurcz(e) || TrzymaNaciagi(e) || TrzymaPrzemieszczenia(e);
}

}  // namespace

PanelObciazen::PanelObciazen(TFormDane& okno, Edytor& e)
    : LabelNrObc(&okno.PanelObc, "LabelNrObc"),
      UpDownNrObc(&okno.PanelObc, "UpDownNrObc"),
      ButtonKoniecObc(&okno.PanelObc, "ButtonKoniecObc"),
      SpeedButtonTakieS(&okno.PanelObc, "SpeedButtonTakieS"),
      SpeedButtonSilyS(&okno.PanelObc, "SpeedButtonSilyS"),
      SpeedButtonSilyL(&okno.PanelObc, "SpeedButtonSilyL"),
      SpeedButtonCis(&okno.PanelObc, "SpeedButtonCis"),
      SpeedButtonTermika(&okno.PanelObc, "SpeedButtonTermika"),
      SpeedButtonSkurcz(&okno.PanelObc, "SpeedButtonSkurcz"),
      SpeedButtonMont(&okno.PanelObc, "SpeedButtonMont"),
      SpeedButtonSzkody(&okno.PanelObc, "SpeedButtonSzkody"),
      SpeedButtonObroty(&okno.PanelObc, "SpeedButtonObroty"),
      PopupMenuObrot(&okno, "PopupMenuObrot"),
      ZadajObr(&PopupMenuObrot, "ZadajObr", "Zadaj nowe"),
      PokazObr(&PopupMenuObrot, "PokazObr", "Pokaż dane"),
      UsunObr(&PopupMenuObrot, "UsunObr", "Usuń obroty"),
      SpeedButtonCW(&okno.PanelObc, "SpeedButtonCW"),
      SpeedButtonNowy(&okno.PanelObc, "SpeedButtonNowy"),
      SpeedButtonOpisObc(&okno.PanelObc, "SpeedButtonOpisObc"),
      okno_(okno),
      e_(e) {
  // The panel lies over the main buttons down to "Zakończ", which stays
  // free below it for the picks of the load commands.
  okno.PanelObc.SetBounds(2, 2, kSzerokosc, okno.SpeedButtonZakoncz.Top() - 4);
  okno.PanelObc.SetVisible(false);
  LabelNrObc.SetBounds(4, 6, 50, 16);
  UpDownNrObc.SetBounds(54, 2, 16, 22);
  UpDownNrObc.SetHint("Zmiana numeru schematu");
  ButtonKoniecObc.SetBounds(2, 28, 86, 25);
  ButtonKoniecObc.SetCaption("Koniec obc.");
  ButtonKoniecObc.SetHint("Koniec zadawania/przeglądania obciążenia");
  // Keys on "Koniec obc." go to the key table as on "Zamknij".
  ButtonKoniecObc.WantReturns = true;
  ButtonKoniecObc.WantTabs = true;
  struct Przycisk {
    ui::SpeedButton* b;
    const char* napis;
    const char* podpowiedz;
  };
  const Przycisk przyciski[] = {
      {&SpeedButtonTakieS, "Struktura", "Zmiana struktury modelu"},
      {&SpeedButtonCW, "Ciężar", "Ciężar własny lub obc.sejsmiczne"},
      {&SpeedButtonSilyS, "Siły skupione", ""},
      {&SpeedButtonSilyL, "Siły liniowe", ""},
      {&SpeedButtonCis, "Ciśnienia", ""},
      {&SpeedButtonTermika, "Termika", ""},
      {&SpeedButtonSkurcz, "Skurcz", ""},
      {&SpeedButtonMont, "Montaż", ""},
      {&SpeedButtonSzkody, "Szkody górni.", "Przemieszczenia wstępne podpór"},
      {&SpeedButtonObroty, "Obroty", "Obciążenie siłami masowymi ruchu obrotowego"},
      {&SpeedButtonNowy, "Nowy", "Kolejny schemat obciążenia"},
      {&SpeedButtonOpisObc, "Opis obciąż.", "Słowny opis schematu"},
  };
  int y = kPierwszyPrzycisk;
  for (const Przycisk& p : przyciski) {
    p.b->SetBounds(2, y, 86, 22);
    p.b->SetCaption(p.napis);
    p.b->SetHint(p.podpowiedz);
    p.b->GetFont().Color = ui::clBlue;
    y += kWiersz;
  }

  UpDownNrObc.OnClick = [this](ui::Component*, ui::UDBtnType b) { KrokNumeru(b == ui::btNext); };
  ButtonKoniecObc.OnClick = [this](ui::Component*) { KoniecObc(); };
  ButtonKoniecObc.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); };
  SpeedButtonTakieS.OnClick = [this](ui::Component*) { LabelTakieS(); };
  SpeedButtonSilyS.OnClick = [this](ui::Component*) { LabelSilyS(); };
  SpeedButtonSilyL.OnClick = [this](ui::Component*) { LabelSilyL(); };
  SpeedButtonCis.OnClick = [this](ui::Component*) { LabelCis(); };
  SpeedButtonTermika.OnClick = [this](ui::Component*) { LabelTermika(); };
  SpeedButtonSkurcz.OnClick = [this](ui::Component*) { LabelSkurcz(); };
  SpeedButtonMont.OnClick = [this](ui::Component*) { LabelMont(); };
  SpeedButtonSzkody.OnClick = [this](ui::Component*) { LabelSzkody(); };
  SpeedButtonObroty.OnClick = [this](ui::Component*) { LabelSilyObr(); };
  ZadajObr.OnClick = [this](ui::Component*) { ZadajSilyObrotowe(okno_, e_, true); };
  PokazObr.OnClick = [this](ui::Component*) { ZadajSilyObrotowe(okno_, e_, false); };
  UsunObr.OnClick = [this](ui::Component*) {
    if (e_.AktualnySchemat < 1) return;
    ZapamietajObciazenia(e_);
    e_.BiezacySchemat.Obroty = e_.BiezacySchemat.Przyspieszenie = 0;
    e_.BiezacySchemat.Nazwa.Ustaw("");
    e_.SchematZmieniony = true;
    e_.Naglowek().ModelZmieniony = 1;
    PokazPrzyciski();
    okno_.UstawTytul();
    okno_.Przerysuj();
  };
  SpeedButtonCW.OnClick = [this](ui::Component*) { LabelCW(); };
  SpeedButtonNowy.OnClick = [this](ui::Component*) { SpeedButtonNowyClick(); };
  SpeedButtonOpisObc.OnClick = [this](ui::Component*) { LabelOpisObc(); };
  if (okno.ObciazeniaStatyczne)
    okno.ObciazeniaStatyczne->SpeedButtonObc.OnClick = [this](ui::Component*) { PokazPrzyciski(); };
  // After "Zakończ" of a load or structure pick the buttons follow the case;
  // a command that closed the case hides the panel.
  auto poprzedni = okno.SpeedButtonZakoncz.OnClick;
  okno.SpeedButtonZakoncz.OnClick = [this, poprzedni](ui::Component* c) {
    if (poprzedni) poprzedni(c);
    if (okno_.PanelObc.Visible()) PokazPrzyciski();
  };
}

void PanelObciazen::Pokaz() {
  Przejety = false;
  if (e_.AktualnySchemat < 1) return;
  PrzywrocPanel();
  std::string nr = "[W]Nr: " + std::to_string(e_.AktualnySchemat);
  if (e_.BiezacySchemat.SchematZrodlowy > 0) nr += "." + std::to_string(e_.BiezacySchemat.SchematZrodlowy);
  LabelNrObc.SetCaption(nr);
  LabelNrObc.SetVisible(true);
  e_.PanelObcWidoczny = true;
  okno_.PanelObc.SetVisible(true);
  okno_.ButtonZamknij.SetEnabled(false);
  okno_.SpeedButtonOblicz.SetEnabled(false);
  if (okno_.ObciazeniaStatyczne) {
    okno_.ObciazeniaStatyczne->CzytajPokazCisnien();
    okno_.ObciazeniaStatyczne->UstawMenuTypowCiaglych(e_);
    okno_.ObciazeniaStatyczne->OdswiezOpisySilLiniowych(e_);
  }
  PokazPrzyciski();
  // The case just opened shows its kept elements under "tylko Aktywne".
  if (okno_.Fragmenty) okno_.Fragmenty->PoOtwarciuSchematu();
  ButtonKoniecObc.SetFocus();
}

void PanelObciazen::Ukryj() {
  e_.PanelObcWidoczny = false;
  okno_.PanelObc.SetVisible(false);
  okno_.ButtonZamknij.SetEnabled(true);
  if (okno_.ObciazeniaStatyczne) okno_.ObciazeniaStatyczne->SpeedButtonObc.SetDown(false);
  okno_.KoniecTrybuEdycji(true, false);
  okno_.ButtonZamknij.SetFocus();
}

void PanelObciazen::PokazPrzyciski() {
  if (TylkoNumer) return;
  if (e_.AktualnySchemat < 1) {
    if (okno_.PanelObc.Visible()) Ukryj();
    return;
  }
  const TNaglowekZadania& h = e_.Naglowek();
  const int typ = h.TypModelu;
  const PlikiZadania& p = e_.Pliki();
  // D: the case is being defined or edited (not only shown); E: an
  // existing one is edited.
  const bool pokaz = e_.Tryb == TrybSchematu::Pokaz;
  const bool D = !pokaz;
  const bool edycja = e_.Tryb == TrybSchematu::Edycja;
  ui::SpeedButton* pelny = okno_.ObciazeniaStatyczne ? &okno_.ObciazeniaStatyczne->SpeedButtonObc : nullptr;
  const bool materialy = e_.LiczbaMaterialow > 0 || p.MAT.Istnieje();
  const bool przekroje = e_.LiczbaPrzekrojow > 0 || e_.LiczbaGrubosci > 0 || p.PRZ.Istnieje() || p.GRU.Istnieje();
  if (pelny) {
    pelny->SetBounds(72, 2, 16, 22);
    pelny->SetVisible(D && ((materialy && przekroje) || typ == 7));
  }
  const bool M = pelny && pelny->Visible() && pelny->Down();
  // A new case that took over another's loads ("Takie samo") stays a new
  // case, but shows what it holds as an edited one does.
  const bool E = edycja || Przejety;
  auto ustaw = [E](ui::SpeedButton& b, bool widoczny, bool trzyma) {
    b.SetVisible(widoczny);
    b.GetFont().Color = E && trzyma ? ui::clPurple : ui::clBlue;
  };
  const TSchematObciazen& sch = e_.BiezacySchemat;
  const bool ciezar = sch.Grawitacja[0] != 0 || sch.Grawitacja[1] != 0 || sch.Grawitacja[2] != 0;
  ustaw(SpeedButtonCW, (typ == 7 ? D : D && materialy && przekroje) || ciezar, ciezar);
  ustaw(SpeedButtonSilyS, D || TrzymaSily(e_), TrzymaSily(e_));
  ustaw(SpeedButtonSilyL, typ != 7 && (D || TrzymaLiniowe(e_)), TrzymaLiniowe(e_));
  ustaw(SpeedButtonCis, (D && typ >= 6 && typ <= 10) || TrzymaCiagle(e_), TrzymaCiagle(e_));
  SpeedButtonCis.SetCaption(typ == 8 || h.TylkoTarcza ? "Warstwa" : typ == 9 ? "Ciągłe" : "Ciśnienia");
  ustaw(SpeedButtonTermika, (D && M) || TrzymaTemperatury(e_), TrzymaTemperatury(e_));
  ustaw(SpeedButtonSkurcz, (D && typ != 9 && M) || TrzymaSkurcz(e_), TrzymaSkurcz(e_));
  ustaw(SpeedButtonMont, (D && (typ <= 6 || (typ == 10 && okno_.TylkoBelki.Checked())) && M) || TrzymaNaciagi(e_),
        TrzymaNaciagi(e_));
  const bool podpory = p.POD.Istnieje() || p.PTX.Istnieje();
  ustaw(SpeedButtonSzkody, (D && podpory && M) || TrzymaPrzemieszczenia(e_), TrzymaPrzemieszczenia(e_));
  ustaw(SpeedButtonObroty, (D && M) || TrzymaObroty(e_), TrzymaObroty(e_));
  // A case with field or moving forces edits them through this button.
  const bool polowe = obciazenia::MaSilyPolowe(e_), ruchome = obciazenia::MaSilyRuchome(e_);
  if (polowe || ruchome) ustaw(SpeedButtonObroty, true, true);
  // In a plate a case of point forces, edge loads or pressures, without
  // field or unit forces, writes its loads to a text file through it.
  zapisObciazen_ = typ == 9 && !polowe && !ruchome && !TrzymaObroty(e_) && sch.SilyJednostkowe == 0 &&
                   (TrzymaSily(e_) || TrzymaLiniowe(e_) || TrzymaCiagle(e_));
  SpeedButtonObroty.SetCaption(polowe ? "Siły polowe" : ruchome ? "Ruchome" : zapisObciazen_ ? "Zapisz" : "Obroty");
  SpeedButtonObroty.SetHint(polowe           ? "Edycja sił polowych"
                            : ruchome        ? "Edycja sił ruchomych"
                            : zapisObciazen_ ? "Zapisanie obciążenia do pliku tekstowego"
                                             : "Obciążenie siłami masowymi ruchu obrotowego");
  // "Zmień obc." while the case is only shown (it is then edited),
  // "Struktura" while an existing case is edited (the per-case supports,
  // subgrade and structure), "Takie samo" while a new one is entered (the
  // loads of a chosen case taken over).
  SpeedButtonTakieS.SetCaption(pokaz ? "Zmień obc." : edycja ? "Struktura" : "Takie samo");
  SpeedButtonTakieS.SetHint(pokaz    ? "Zmiana aktualnego schematu"
                            : edycja ? "Zmiana struktury modelu"
                                     : "Wstępne przyjęcie obciążenia");
  SpeedButtonTakieS.GetFont().Color = edycja ? ui::clRed : ui::clGreen;
  SpeedButtonTakieS.SetVisible(h.LiczbaSchematow > 0 && h.ZarysowanaPlyta == 0);
  UpDownNrObc.SetVisible(e_.Tryb != TrybSchematu::Nowy && h.LiczbaSchematow > 1);
  // "Nowy" while a new case is entered, once it holds something;
  // "Wybrany(n)" (n the case shown last) while an existing one is open.
  SpeedButtonNowy.SetVisible(true);
  if (e_.Tryb != TrybSchematu::Nowy) {
    SpeedButtonNowy.SetCaption("Wybrany(" + std::to_string(h.AktualnySchemat) + ")");
    SpeedButtonNowy.SetHint("Wybrany schemat obciążenia");
    SpeedButtonNowy.SetEnabled(SpeedButtonSilyS.Enabled());
  } else {
    SpeedButtonNowy.SetCaption("Nowy");
    SpeedButtonNowy.SetHint("Kolejny schemat obciążenia");
    SpeedButtonNowy.SetEnabled(CosWSchemacie(e_) && SpeedButtonSilyS.Enabled());
  }
  SpeedButtonOpisObc.SetVisible(true);
}

void PanelObciazen::WlaczPrzyciski(bool wlacz) {
  for (ui::SpeedButton* b : {&SpeedButtonTakieS, &SpeedButtonCW, &SpeedButtonSilyS, &SpeedButtonSilyL, &SpeedButtonCis,
                             &SpeedButtonTermika, &SpeedButtonSkurcz, &SpeedButtonMont, &SpeedButtonSzkody,
                             &SpeedButtonObroty, &SpeedButtonOpisObc})
    b->SetEnabled(wlacz);
  SpeedButtonNowy.SetEnabled(wlacz && (e_.Tryb != TrybSchematu::Nowy || CosWSchemacie(e_)));
}

void PanelObciazen::LabelOpisObc() {
  if (e_.AktualnySchemat < 1) return;
  okno_.KoniecTrybuEdycji(false, false);
  bool ok = false;
  std::string nazwa;
  {
    TFormOpis d;
    d.SetCaption("Słowny opis schematu");
    d.Label1.SetVisible(false);
    d.EditOpis.SetTop(12);
    d.EditOpis.SetText(e_.BiezacySchemat.Nazwa.Tekst());
    d.PokazZapisDoPliku(e_);
    ok = okno_.PokazDialog(d) == ui::mrOk;
    nazwa = d.EditOpis.Text();
  }
  if (ok) {
    // At most 40 characters (whole UTF-8 characters kept).
    std::size_t znaki = 0, i = 0;
    for (; i < nazwa.size(); ++i)
      if ((static_cast<unsigned char>(nazwa[i]) & 0xC0) != 0x80 && znaki++ == 40) break;
    nazwa.resize(i);
    obciazenia::NazwijSchemat(e_, nazwa);
    const PlikZadania& war = e_.Pliki().WAR;
    if (war.LiczbaRekordow() >= e_.AktualnySchemat)
      static_cast<void>(ZapisUdany(e_, war, war.Zapisz(e_.AktualnySchemat - 1, e_.BiezacySchemat)));  // its message is shown
  }
  okno_.KoniecTrybuEdycji(true, true);
  okno_.UstawTytul();
}

void PanelObciazen::KoniecObc() {
  if (TylkoNumer) return;  // no case is open, only its number shown
  // A pick of a load command ends as "Zakończ" ends it (its changes kept).
  if (okno_.SpeedButtonZakoncz.Visible()) okno_.SpeedButtonZakoncz.Click();
  ZakonczObciazenia(e_);
  Ukryj();
  okno_.UstawTytul();
  okno_.Przerysuj();
}

void PanelObciazen::KrokNumeru(bool nastepny) {
  TNaglowekZadania& h = e_.Naglowek();
  const std::int32_t c = h.LiczbaSchematow;
  if (e_.AktualnySchemat < 1 || c < 1) return;
  std::int32_t n = e_.AktualnySchemat + (nastepny ? 1 : -1);
  if (n < 1) n = c;
  if (n > c) n = 1;
  if (okno_.SpeedButtonZakoncz.Visible()) okno_.SpeedButtonZakoncz.Click();
  if (RodzajObliczen(h) == RodzajObliczenZadania::ObciazeniaWyjatkowe) {
    // Accidental loads: the number steps and the case's support changes are
    // shown; no case is opened.
    ZmianyPodporWyjatkowych(n);
    okno_.Przerysuj();
    return;
  }
  // A case only shown steps to the next case shown.
  const TrybSchematu tryb = e_.Tryb == TrybSchematu::Pokaz ? TrybSchematu::Pokaz : TrybSchematu::Edycja;
  if (!obciazenia::OtworzSchemat(e_, n, tryb)) return;
  if (okno_.ObciazeniaStatyczne) okno_.ObciazeniaStatyczne->UstawMenuTypowLinii(e_);
  Pokaz();
  okno_.Przerysuj();
}

void PanelObciazen::ZmianyPodporWyjatkowych(std::int32_t n) {
  const TNaglowekZadania& h = e_.Naglowek();
  e_.AktualnySchemat = n;
  std::vector<std::int8_t>& z = e_.Obciazenia.ZmianyPodporSchematu;
  z.assign(static_cast<std::size_t>(std::max(h.LiczbaWezlow, 0)) * 6, 0);
  bool jest = false;
  std::vector<TZmianaPodporWSchemacie> zmp;
  static_cast<void>(CzytajRekordy(e_.Pliki().ZMP, zmp));  // read only: a damaged file gives its whole records
  for (const TZmianaPodporWSchemacie& r : zmp) {
    if (r.Schemat != n || r.Wezel < 1 || r.Wezel > h.LiczbaWezlow) continue;
    for (int k = 0; k < 6; ++k) {
      z[(r.Wezel - 1) * 6 + k] = r.Skladowe[k];
      jest = jest || r.Skladowe[k] != 0;
    }
  }
  if (!jest) z.clear();
  LabelNrObc.SetCaption("[W]Nr: " + std::to_string(n));
}

void PanelObciazen::PokazNumerWyjatkowych() {
  ZmianyPodporWyjatkowych(std::max(e_.AktualnySchemat, 1));
  TylkoNumer = true;
  for (ui::Control* c : okno_.PanelObc.Controls()) c->SetVisible(false);
  LabelNrObc.SetVisible(true);
  UpDownNrObc.SetVisible(e_.Naglowek().LiczbaSchematow > 1);
  okno_.PanelObc.SetBounds(2, okno_.SpeedButtonElem.Top(), kSzerokosc, 26);
  okno_.PanelObc.SetVisible(true);
}

void PanelObciazen::PrzywrocPanel() {
  if (!TylkoNumer) return;
  TylkoNumer = false;
  okno_.PanelObc.SetBounds(2, 2, kSzerokosc, okno_.SpeedButtonZakoncz.Top() - 4);
  ButtonKoniecObc.SetVisible(true);
}

void PanelObciazen::MenuPrzyKursorze(ui::PopupMenu& m) {
  const ui::TPoint p = ui::Mouse().CursorPos();
  m.Popup(p.X, p.Y);
}

void PanelObciazen::LabelSilyS() { MenuPrzyKursorze(okno_.PopupMenuSilyS); }

void PanelObciazen::LabelSilyL() {
  ObciazeniaOkna& o = *okno_.ObciazeniaStatyczne;
  // A plate without line-load types starts the weight type at once.
  if (e_.Naglowek().TypModelu == TypModeluZadania::Plyta && !e_.Pliki().TYL.Istnieje()) {
    o.ZadajSilyLiniowe(e_, obciazenia::rlCiezar);
    return;
  }
  // Shells: bars or shells first, unless loads are only shown.
  if (e_.Naglowek().TypModelu == TypModeluZadania::Powloka && !TylkoPokazObciazen(e_) &&
      !WybierzPretyLubPowloki(okno_, e_))
    return;
  MenuPrzyKursorze(o.PopupMenuSilyL);
}

void PanelObciazen::LabelCis() {
  ObciazeniaOkna& o = *okno_.ObciazeniaStatyczne;
  const TNaglowekZadania& h = e_.Naglowek();
  const PlikiZadania& p = e_.Pliki();
  const int typ = h.TypModelu;
  const bool M = o.SpeedButtonObc.Visible() && o.SpeedButtonObc.Down();
  if (typ == 6 || okno_.TylkoBelki.Checked()) {
    o.ZadajCisnienieRamy(e_);
    return;
  }
  switch (typ) {
    case 7:
      if (M || p.TYC.Istnieje()) MenuPrzyKursorze(o.PopupMenuCis);
      else o.ZadajCisnienia(e_);
      return;
    case 8:
      if (p.TYC.Istnieje()) MenuPrzyKursorze(o.PopupMenuCis);
      else o.ZadajWarstwe(e_, obciazenia::rcCiezar);
      return;
    case 9:
      if (p.TYC.Istnieje() || p.PWP.Istnieje() || p.PWM.Istnieje()) MenuPrzyKursorze(o.PopupMenuCis);
      else o.ZadajCisnienia(e_);
      return;
    case 10: {
      if (h.TylkoTarcza) {
        if (p.TYC.Istnieje()) MenuPrzyKursorze(o.PopupMenuCis);
        else o.ZadajWarstwe(e_, obciazenia::rcCiezar);
        return;
      }
      if (!TylkoPokazObciazen(e_) && !WybierzPretyLubPowloki(okno_, e_)) return;
      if (okno_.TylkoBelki.Checked()) {
        o.ZadajCisnienieRamy(e_);
      } else if (M || p.CIS.Istnieje() || TrzymaCiagle(e_)) {
        MenuPrzyKursorze(o.PopupMenuCis);
      } else {
        o.ZadajCisnienia(e_);
      }
      return;
    }
    default:
      if (h.TylkoTarcza) {
        if (p.TYC.Istnieje()) MenuPrzyKursorze(o.PopupMenuCis);
        else o.ZadajWarstwe(e_, obciazenia::rcCiezar);
      }
      return;  // trusses, beams, frames and grillages carry no pressures
  }
}

// A case only shown opens the menu of a kind it holds and defines nothing.
void PanelObciazen::LabelTermika() {
  if (TrzymaTemperatury(e_)) MenuPrzyKursorze(okno_.PopupMenuTermika);
  else if (!TylkoPokazObciazen(e_)) okno_.ObciazeniaStatyczne->ZadajPoleTemperatur(e_);
}

void PanelObciazen::LabelSkurcz() {
  ObciazeniaOkna& o = *okno_.ObciazeniaStatyczne;
  if (e_.Naglowek().TypModelu == TypModeluZadania::Powloka && !TylkoPokazObciazen(e_) && !WybierzPretyLubPowloki(okno_, e_)) return;
  if (TrzymaSkurcz(e_)) MenuPrzyKursorze(o.PopupMenuSkurcz);
  else if (!TylkoPokazObciazen(e_)) o.ZadajObcSkurczem(e_);
}

void PanelObciazen::LabelMont() {
  ObciazeniaOkna& o = *okno_.ObciazeniaStatyczne;
  if (TrzymaNaciagi(e_)) MenuPrzyKursorze(o.PopupMenuMont);
  else if (!TylkoPokazObciazen(e_)) o.ZadajNaciagi(e_);
}

void PanelObciazen::LabelSzkody() { MenuPrzyKursorze(okno_.PopupMenuSzkody); }

// "Obroty": a case that turns already offers its menu, another defines.
void PanelObciazen::LabelSilyObr() {
  // "Zapisz": the case's description dialog, which writes its loads.
  if (zapisObciazen_) LabelOpisObc();
  // A case only shown shows its data.
  else if (TylkoPokazObciazen(e_)) ZadajSilyObrotowe(okno_, e_, false);
  else if (TrzymaObroty(e_)) MenuPrzyKursorze(PopupMenuObrot);
  else ZadajSilyObrotowe(okno_, e_, true);
}

// "Nowy": the new case stored and the next new case opened. "Wybrany(n)":
// the case chosen by its number shown in place of the open one.
void PanelObciazen::SpeedButtonNowyClick() {
  if (e_.AktualnySchemat < 1) return;
  if (e_.Tryb != TrybSchematu::Nowy) {
    if (okno_.SpeedButtonZakoncz.Visible()) okno_.SpeedButtonZakoncz.Click();
    std::int32_t n = 0;
    {
      TFormPokazNr d(e_);
      if (okno_.PokazDialog(d) == ui::mrOk) n = d.Numer;
    }
    if (n > 0 && obciazenia::OtworzSchemat(e_, n, TrybSchematu::Pokaz)) {
      if (okno_.ObciazeniaStatyczne) okno_.ObciazeniaStatyczne->UstawMenuTypowLinii(e_);
      Pokaz();
      okno_.UstawTytul();
    }
    okno_.Przerysuj();
    return;
  }
  if (okno_.SpeedButtonZakoncz.Visible()) okno_.SpeedButtonZakoncz.Click();
  ZakonczObciazenia(e_);
  if (!obciazenia::NowySchemat(e_, e_.Naglowek().LiczbaSchematow + 1)) {
    Ukryj();
    okno_.Przerysuj();
    return;
  }
  Pokaz();
  okno_.UstawTytul();
  okno_.Przerysuj();
}

void PanelObciazen::LabelCW() {
  ZadajCiezarWlasnyOknem(okno_, e_, okno_.SpeedButtonMenu.Down());
  PokazPrzyciski();
}

void PanelObciazen::LabelTakieS() {
  if (e_.Tryb == TrybSchematu::Pokaz) {
    // "Zmień obc.": the case shown is edited from now on.
    e_.Tryb = TrybSchematu::Edycja;
    e_.SchematZmieniony = true;
    PokazPrzyciski();
    okno_.Przerysuj();
    return;
  }
  if (e_.Tryb == TrybSchematu::Edycja) {
    if (okno_.ZmiennyUklad) MenuPrzyKursorze(okno_.ZmiennyUklad->PopupMenuPodpObc);
    return;
  }
  // "Takie samo": the case chosen from the list lends its record and loads.
  std::int32_t n = 0;
  {
    TFormListy d(e_);
    if (d.ShowModal() == ui::mrOk && d.ListBox1.ItemIndex() >= 0) n = d.ListBox1.ItemIndex() + 1;
  }
  if (n < 1) return;
  ZapamietajObciazenia(e_);
  if (!obciazenia::PrzejmijSchemat(e_, n)) {
    PorzucKrokObciazen(e_);
    return;
  }
  Przejety = true;
  PokazPrzyciski();
  okno_.UstawTytul();
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
