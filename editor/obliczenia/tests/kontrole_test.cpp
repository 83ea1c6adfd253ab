// The checks before calculation: every check on a small fixture that
// triggers it, beside the same fixture that passes.
#include <functional>

#include "editor/obliczenia/tests/model_testowy.h"

namespace qd6::edytor::test {
namespace {

class Kontrole : public TestObliczen {
 protected:
  // Plane frame 1 (0,0,0) - 2 (0,0,3) - 3 (4,0,3), supports at 1 and 3, one
  // material, one section, a self-weight case: every check passes.
  void Rama(std::vector<TPret> prety = {}) {
    Wlasciwosci();
    if (prety.empty()) prety = {Pret(1, 2), Pret(2, 3)};
    Zapisz(4, {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}}, prety, {}, {Podpora(1, 1, {0, 2, 4}), Podpora(3, 1, {0, 2})});
    SchematCiezaru();
  }
  // Plate of two unit squares 1-2-5-4, 2-3-6-5 with supports at 1 and 3.
  void Plyta(int typ = 9) {
    Wlasciwosci();
    Zapisz(typ, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, {},
           {Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)}, {Podpora(1, 1, {2}), Podpora(3, 1, {2})});
    SchematCiezaru();
  }
  KodKontroli Kod() {
    auto kod = static_cast<KodKontroli>(255);
    double najkrotszy = -1;
    SprawdzModelPrzedObliczeniem(E(), kod, najkrotszy);
    najkrotszy_ = najkrotszy;
    return kod;
  }
  double najkrotszy_ = 0;
};

TEST_F(Kontrole, BaseModelPasses) {
  Rama();
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_TRUE(komunikaty_.empty()) << komunikaty_[0].Linia1;
}

TEST_F(Kontrole, MissingMaterialAndSection) {
  // One material: the bar without one gets material 1 silently.
  Rama({Pret(1, 2), Pret(2, 3)});
  E().ElementyPretowe[1].Material = 0;
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_EQ(E().ElementyPretowe[1].Material, 1);
  // Two materials in use: the same bar ends the checks with code 8.
  E().ElementyPretowe[0].Material = 2;
  E().ElementyPretowe[1].Material = 0;
  EXPECT_EQ(Kod(), KodKontroli::BledyMaterialow);
  EXPECT_EQ(E().ElementyPretowe[1].Material, 1);
  E().ElementyPretowe[0].Material = 1;
  // Sections likewise: code 9 with two sections in use.
  E().ElementyPretowe[0].Przekroj = 2;
  E().ElementyPretowe[1].Przekroj = 0;
  EXPECT_EQ(Kod(), KodKontroli::BledyPrzekrojow);
}

TEST_F(Kontrole, SectionConstants) {
  // Js = 0 passes in a plane frame and fails in a space frame.
  Rama();
  std::vector<TPrzekroj> s(1);
  s[0].A = 10;
  s[0].Jy = 1;
  s[0].Jz = 1;
  EXPECT_EQ(P().PRZ.ZapiszWszystkie(s), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  H().TypModelu = 5;
  EXPECT_EQ(Kod(), KodKontroli::ZeroweParametryPrzekrojow);
  // A truss needs only the area.
  H().TypModelu = 1;
  s[0].Jy = s[0].Jz = 0;
  EXPECT_EQ(P().PRZ.ZapiszWszystkie(s), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  s[0].A = 0;
  EXPECT_EQ(P().PRZ.ZapiszWszystkie(s), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::ZeroweParametryPrzekrojow);
}

TEST_F(Kontrole, TimberWithoutConstructionLengthWarns) {
  Rama();
  std::vector<TMaterial> m(1);
  m[0].Rodzaj = TRodzajMaterialu::Drewno;
  EXPECT_EQ(P().MAT.ZapiszWszystkie(m), StanPliku::Ok);
  std::vector<TPrzekroj> s(1);
  s[0].A = s[0].Jx = s[0].Jy = s[0].Jz = 1;
  s[0].Drewniany = 1;
  EXPECT_EQ(P().PRZ.ZapiszWszystkie(s), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  ASSERT_EQ(komunikaty_.size(), 1u);
  EXPECT_EQ(komunikaty_[0].Linia1, "W elementach drewnianych");
  komunikaty_.clear();
  for (TPret& p : E().ElementyPretowe) p.DlugoscKonstrukcyjna = 3;
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_TRUE(komunikaty_.empty());
}

TEST_F(Kontrole, ThicknessGroups) {
  Plyta();
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  // An element without a group gets group 1 and code 10.
  E().ElementyPlaskie[1].Grubosc = 0;
  EXPECT_EQ(Kod(), KodKontroli::BledyGrubosci);
  EXPECT_EQ(E().ElementyPlaskie[1].Grubosc, 1);
  // A group of zero thickness in use: code 6; unused: deleted by the
  // main window's command and the checks go on.
  std::vector<TGrubosc> g(2);
  g[0].h = 0.2;
  EXPECT_EQ(P().GRU.ZapiszWszystkie(g), StanPliku::Ok);
  int usuniete = 0;
  StanEdytora().Obliczenia.Okno.UsunZbedneGrubosci = [&] { ++usuniete; };
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_EQ(usuniete, 1);
  E().ElementyPlaskie[1].Grubosc = 2;
  EXPECT_EQ(Kod(), KodKontroli::ZeroweGrubosci);
}

TEST_F(Kontrole, BarCoordinateSystems) {
  Rama();
  E().ElementyPretowe[0].WektorKIE = -1;
  EXPECT_EQ(Kod(), KodKontroli::PretyBezUkladu);
  // Without sections in use the vector number is repaired.
  for (TPret& p : E().ElementyPretowe) p.Przekroj = 0;
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_EQ(E().ElementyPretowe[0].WektorKIE, 0);
  // A space-frame column whose axis code is parallel to it (+Z) steps on to
  // the next code that gives axes (-X, code 4).
  H().TypModelu = 6;
  E().ElementyPretowe[0].KodOsi = 3;
  E().ElementyPretowe[0].WektorKIE = 0;
  E().ElementyPretowe[0].Przekroj = 0;
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_EQ(E().ElementyPretowe[0].KodOsi, 4);
}

TEST_F(Kontrole, OneBarModelIsDivided) {
  Wlasciwosci();
  Zapisz(4, {{0, 0, 0}, {4, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2})});
  SchematCiezaru();
  std::vector<std::int32_t> wybor;
  StanEdytora().Obliczenia.Okno.PodzielPrety = [&] { wybor = E().ZbiorWyboru; };
  Kod();
  EXPECT_EQ(wybor, std::vector<std::int32_t>{1});
  EXPECT_TRUE(E().ZbiorWyboru.empty());
}

TEST_F(Kontrole, HingesAndMinimumLength) {
  // Two hinged bars meeting at node 2 and nothing else: the lower bar loses
  // its hinge there.
  EXPECT_EQ(P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Belkowy, 5)}), StanPliku::Ok);
  Rama({Pret(1, 2, 0, 1), Pret(2, 3, 1, 0)});
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_EQ(E().ElementyPretowe[0].Koniec2, 0);
  EXPECT_EQ(E().ElementyPretowe[1].Koniec1, 1);
  // The feet carry one bar each and a support: foot 1 holds ux, uz and ry,
  // foot 3 ux and uz. A hinge there stays when it releases what the support
  // holds (taking it off would tie the bar to the support), and goes when
  // it releases only what the support leaves free (nothing changes then).
  struct Stopa {
    int zwolniony;
    std::uint8_t przy1, przy3;  // the codes left at foot 1 and at foot 3
  };
  for (const Stopa& c : {Stopa{5, 1, 0}, Stopa{1, 1, 1}, Stopa{0, 1, 1}}) {
    SCOPED_TRACE(c.zwolniony);
    EXPECT_EQ(P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Belkowy, 5), Przegub(TRodzajPrzegubu::Definiowany, c.zwolniony)}),
              StanPliku::Ok);
    E().ElementyPretowe[0].Koniec1 = 2;
    E().ElementyPretowe[1].Koniec2 = 2;
    EXPECT_EQ(Kod(), KodKontroli::Poprawny);
    EXPECT_EQ(E().ElementyPretowe[0].Koniec1, c.przy1 ? 2 : 0);
    EXPECT_EQ(E().ElementyPretowe[1].Koniec2, c.przy3 ? 2 : 0);
    EXPECT_EQ(E().ElementyPretowe[1].Koniec1, 1);
  }
  E().ElementyPretowe[0].Koniec1 = 0;
  E().ElementyPretowe[1].Koniec2 = 0;
  EXPECT_EQ(P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Belkowy, 5)}), StanPliku::Ok);
  // An object-hinge type (kind 8) does not count as hinged.
  EXPECT_EQ(P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Obiektowy, 5)}), StanPliku::Ok);
  E().ElementyPretowe[0].Koniec2 = 1;
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_EQ(E().ElementyPretowe[0].Koniec2, 1);
  // A bar shorter than the minimum length (0 reads as 0.1 m in bar models).
  E().WspolrzedneWezlow[2] = {0.05, 0, 3};
  EXPECT_EQ(Kod(), KodKontroli::KrotkiePrety);
  EXPECT_DOUBLE_EQ(najkrotszy_, 0.05);
  EXPECT_FLOAT_EQ(H().DlugoscMinimalna, 0.1f);
  // With no hinge code left the hinge types are deleted and the length is
  // not looked at.
  E().ElementyPretowe[0].Koniec2 = 0;
  E().ElementyPretowe[1].Koniec1 = 0;
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_FALSE(Istnieje("TYG"));
}

TEST_F(Kontrole, BarHingeAtShell) {
  EXPECT_EQ(P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Belkowy, 5), Przegub(TRodzajPrzegubu::Obiektowy, 5)}), StanPliku::Ok);
  Wlasciwosci();
  TPret p = Pret(5, 7, 1, 0);
  Zapisz(10, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {1, 1, 3}}, {p},
         {Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)}, {Podpora(1, 1, {0, 1, 2}), Podpora(3, 1, {0, 1, 2})});
  SchematCiezaru();
  EXPECT_EQ(Kod(), KodKontroli::PrzegubyBelkoweNaPowloce);
  EXPECT_TRUE(BylKomunikat("Przeguby belkowe są na styku z powłoką"));
  komunikaty_.clear();
  E().ElementyPretowe[0].Koniec1 = 2;  // an object hinge there is right
  EXPECT_NE(Kod(), KodKontroli::PrzegubyBelkoweNaPowloce);
  EXPECT_FALSE(BylKomunikat("Przeguby belkowe są na styku z powłoką"));
}

TEST_F(Kontrole, LineAndObjectHinges) {
  // A line hinge along the edge 2-5 whose ends belong to two elements
  // flags both nodes (code 11); a single hinge node flags nothing.
  Plyta();
  TPrzegubLiniowy a{}, b{};
  a.Wezel = 2;
  b.Wezel = 5;
  EXPECT_EQ(P().PGP.ZapiszWszystkie(std::vector<TPrzegubLiniowy>{a}), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_EQ(P().PGP.ZapiszWszystkie(std::vector<TPrzegubLiniowy>{a, b}), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::ZlePrzeguby);
  EXPECT_EQ(StanEdytora().Obliczenia.ZaznaczoneWezly, (std::vector<std::int32_t>{2, 5}));
  EXPECT_EQ(P().PGP.Usun(), StanPliku::Ok);
  // An object hinge whose type is one beyond the types: code 111.
  EXPECT_EQ(P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Obiektowy, 5)}), StanPliku::Ok);
  TPrzegubObiektowy o{};
  o.Wezel = 2;
  o.Element = 1;
  o.Typ = 1;
  EXPECT_EQ(P().PGO.ZapiszWszystkie(std::vector<TPrzegubObiektowy>{o}), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  o.Typ = 2;
  EXPECT_EQ(P().PGO.ZapiszWszystkie(std::vector<TPrzegubObiektowy>{o}), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::BrakTypowPrzegubowObiektowych);
}

TEST_F(Kontrole, SupportsAndSubsoil) {
  Rama();
  // A support at a node beyond the model is removed with a message.
  E().PodporyWezlow.push_back(Podpora(9, 1, {2}));
  H().LiczbaPodpor = 3;
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_TRUE(BylKomunikat("Zmieniono układ podporowy"));
  EXPECT_EQ(P().POD.LiczbaRekordow(), 2);
  // A wall support whose reference nodes lie straight above it: code 12.
  komunikaty_.clear();
  TPodpora s = Podpora(1, 1, {2});
  s.Scienna = 1;
  s.Wezly[0] = 1;
  E().PodporyWezlow.push_back(s);
  H().LiczbaPodpor = 3;
  EXPECT_EQ(Kod(), KodKontroli::ZlePodparcieNaScianie);
  E().PodporyWezlow.back().Wezly[0] = 3;  // 4 m away in plan
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  // Subsoil layers: equal depths pass, a smaller depth in one description
  // fails, a new description may start anywhere; no types at all: 14.
  EXPECT_EQ(P().EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{TPodlozeElementu{}}), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::BrakOpisuPodloza);
  std::vector<TPodloze> t(3);
  t[0].Numer = 1;
  t[0].Wartosc56 = 2;
  t[1].Numer = 1;
  t[1].Wartosc56 = 2;
  t[2].Numer = 2;
  t[2].Wartosc56 = 1;
  EXPECT_EQ(P().TGR.ZapiszWszystkie(t), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  t[1].Wartosc56 = 1.5;
  EXPECT_EQ(P().TGR.ZapiszWszystkie(t), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::WarstwyPodlozaNieNarastaja);
}

TEST_F(Kontrole, LoadCasesAndLoadFiles) {
  Rama();
  // All cases Wyłączony: they become Stały.
  std::vector<TSchematObciazen> war(1);
  war[0].Grawitacja[2] = -1;
  EXPECT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_TRUE(BylKomunikat("Wszystkim schematom zadano atrybut Stałe"));
  war = Czytaj<TSchematObciazen>(P().WAR);
  EXPECT_EQ(war[0].Atrybut, 1);
  // No self-weight in any case: a warning; a single pretension case: none.
  komunikaty_.clear();
  war[0].Grawitacja[2] = 0;
  war[0].Naciagi = 1;
  EXPECT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  EXPECT_EQ(P().MON.ZapiszWszystkie(std::vector<TNaciag>{TNaciag{1, 1, 1, {}, 10}}), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_FALSE(BylKomunikat("Nie ma obciążenia ciężarem własnym"));
  war = Czytaj<TSchematObciazen>(P().WAR);
  war[0].Naciagi = 0;
  EXPECT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  EXPECT_EQ(P().MON.Usun(), StanPliku::Ok);
  EXPECT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{TSilaSkupiona{2, 1, {0, 0, -5}, {}}}), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_TRUE(BylKomunikat("Nie ma obciążenia ciężarem własnym"));
  // A point force at a node that no longer exists is removed; the file
  // left empty is erased.
  komunikaty_.clear();
  EXPECT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{TSilaSkupiona{7, 1, {0, 0, -5}, {}}}), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_TRUE(BylKomunikat("Zmieniono układ sił skupionych"));
  EXPECT_FALSE(Istnieje("SKU"));
  // A line load whose type is beyond .TYL is removed.
  komunikaty_.clear();
  TObcLiniowe l{};
  l.Element = 1;
  l.Schemat = 1;
  l.Typ = 1;
  EXPECT_EQ(P().LIB.ZapiszWszystkie(std::vector<TObcLiniowe>{l}), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_TRUE(BylKomunikat("Zmieniono układ sił liniowych"));
  EXPECT_FALSE(Istnieje("LIB"));
  // Deleting the last temperature clears the case's temperature flag.
  war = Czytaj<TSchematObciazen>(P().WAR);
  war[0].Temperatury = 1;
  EXPECT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_EQ(Czytaj<TSchematObciazen>(P().WAR)[0].Temperatury, 0);
  // A forced displacement at a node without support is removed.
  komunikaty_.clear();
  TPrzemieszczenieWymuszone pw{};
  pw.Wezel = 2;
  pw.Schemat = 1;
  pw.Rodzaj = TRodzajPrzemieszczenia::Zadane;
  TPrzemieszczenieWymuszone pw1 = pw;
  pw1.Wezel = 1;
  EXPECT_EQ(P().PRW.ZapiszWszystkie(std::vector<TPrzemieszczenieWymuszone>{pw, pw1}), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_TRUE(BylKomunikat("Zmieniono układ przemieszczeń wstępnych"));
  EXPECT_EQ(P().PRW.LiczbaRekordow(), 1);
  EXPECT_EQ(Czytaj<TSchematObciazen>(P().WAR)[0].Przemieszczenia, 1);
}

TEST_F(Kontrole, SelfWeightCasesMayBecomeConditional) {
  Rama();
  std::vector<TSchematObciazen> war(3);
  for (auto& w : war) {
    w.Grawitacja[2] = -1;
    w.Atrybut = 1;
  }
  war[0].GrupyWykluczen[0] = 2;
  EXPECT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  H().LiczbaSchematow = 3;
  odpowiedzi_ = {true};
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  ASSERT_TRUE(BylKomunikat("Liczba schematów z ciężarem własnym: 3"));
  for (const auto& k : komunikaty_) {
    if (k.Linia1 == "Liczba schematów z ciężarem własnym: 3") {
      EXPECT_EQ(k.Linia2, "Zadać im atrybut Warunkowe? (grupa 3)");
    }
  }
  for (const auto& w : Czytaj<TSchematObciazen>(P().WAR)) {
    EXPECT_EQ(w.Atrybut, 3);
    EXPECT_EQ(w.GrupyWykluczen[0], 3);
  }
}

TEST_F(Kontrole, MiningDamageCaseStaysOutOfTheSelfWeightGroup) {
  Rama();
  std::vector<TSchematObciazen> war(3);
  war[0].Grawitacja[2] = war[1].Grawitacja[2] = -1;
  for (auto& w : war) w.Atrybut = 1;
  war[2].Przemieszczenia = 4;  // inclination from mining damage, no gravity factors
  EXPECT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  H().LiczbaSchematow = 3;
  odpowiedzi_ = {true};
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  ASSERT_TRUE(BylKomunikat("Liczba schematów z ciężarem własnym: 2"));
  const auto po = Czytaj<TSchematObciazen>(P().WAR);
  EXPECT_EQ(po[0].Atrybut, 3);
  EXPECT_EQ(po[1].Atrybut, 3);
  EXPECT_EQ(po[2].Atrybut, 1);
  EXPECT_EQ(po[2].GrupyWykluczen[0], 0);
}

TEST_F(Kontrole, EmptyCasesFoundOnlyWithMovingLoads) {
  Rama();
  std::vector<TSchematObciazen> war(2);
  war[0].Grawitacja[2] = -1;
  war[0].Atrybut = war[1].Atrybut = 1;
  EXPECT_EQ(P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  H().LiczbaSchematow = 2;
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_FALSE(BylKomunikat("Liczba schematów bez obciążeń (1)"));
  TSilaRuchoma r{};
  r.Schemat = 1;
  EXPECT_EQ(P().SRU.ZapiszWszystkie(std::vector<TSilaRuchoma>{r}), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_TRUE(BylKomunikat("Liczba schematów bez obciążeń (1)"));
}

TEST_F(Kontrole, LoneBars) {
  // A bar with both ends free besides the frame; two bars in a row with a
  // shared node are not lone.
  Wlasciwosci();
  Zapisz(4, {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {6, 0, 0}, {8, 0, 0}, {9, 0, 0}, {10, 0, 0}},
         {Pret(1, 2), Pret(2, 3), Pret(4, 5), Pret(6, 7)}, {}, {Podpora(1, 1, {0, 2, 4}), Podpora(3, 1, {0, 2})});
  SchematCiezaru();
  odpowiedzi_ = {false};
  EXPECT_EQ(Kod(), KodKontroli::SamotnePretyZostaja);
  EXPECT_TRUE(BylKomunikat("Samotne elementy"));
  odpowiedzi_ = {true};
  EXPECT_EQ(Kod(), KodKontroli::SamotnePretyUsuniete);
  EXPECT_LT(E().ElementyPretowe[2].Wezel1, 0);
  EXPECT_LT(E().ElementyPretowe[3].Wezel1, 0);
  EXPECT_GT(E().ElementyPretowe[1].Wezel1, 0);
}

// Every file of loads: a record pointing past the model (or at a case that
// does not exist) is removed with the file's message; its valid twin stays
// without a message.
TEST_F(Kontrole, LoadRecordsPointingPastTheModel) {
  struct Przypadek {
    const char* nazwa;
    bool plyta;
    std::function<void(bool zly)> zapisz;
    const char* rozszerzenie;
    const char* komunikat;
  };
  const std::vector<Przypadek> przypadki{
      {"edge load", true,
       [this](bool zly) {
         TObcLiniowe l{};
         l.Wezel1 = 1;
         l.Wezel2 = zly ? 7 : 2;
         l.Schemat = 1;
         l.Typ = 1;
         EXPECT_EQ(P().LIP.ZapiszWszystkie(std::vector<TObcLiniowe>{l}), StanPliku::Ok);
       },
       "LIP", "Zmieniono układ sił liniowych"},
      {"pressure", true,
       [this](bool zly) {
         TCisnienie c{};
         c.Element = zly ? 3 : 2;
         c.Schemat = 1;
         c.Typ = 1;
         EXPECT_EQ(P().CIS.ZapiszWszystkie(std::vector<TCisnienie>{c}), StanPliku::Ok);
       },
       "CIS", "Zmieniono układ obciążeń ciągłych"},
      {"plate shrinkage", true,
       [this](bool zly) { EXPECT_EQ(P().SKP.ZapiszWszystkie(std::vector<TSkurcz>{{zly ? 3 : 1, 1, 0.1f}}), StanPliku::Ok); }, "SKP",
       "Zmieniono układ skurczów"},
      {"bar shrinkage", false,
       [this](bool zly) { EXPECT_EQ(P().SKB.ZapiszWszystkie(std::vector<TSkurcz>{{zly ? 3 : 2, 1, 0.1f}}), StanPliku::Ok); }, "SKB",
       "Zmieniono układ skurczów"},
      {"pretension", false,
       [this](bool zly) { EXPECT_EQ(P().MON.ZapiszWszystkie(std::vector<TNaciag>{TNaciag{zly ? 3 : 2, 1, 1, {}, 10}}), StanPliku::Ok); },
       "MON", "Zmieniono układ naciągów"},
      {"temperature", false,
       [this](bool zly) { EXPECT_EQ(P().TEM.ZapiszWszystkie(std::vector<TTemperatura>{{zly ? -4 : -3, 1, 5, -5}}), StanPliku::Ok); }, "TEM",
       "Zmieniono układ temperatur"},
      {"point force of a case that does not exist", false,
       [this](bool zly) { EXPECT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{TSilaSkupiona{2, zly ? 2 : 1, {}, {}}}), StanPliku::Ok); },
       "SKU", "Zmieniono układ sił skupionych"},
  };
  for (const auto& p : przypadki) {
    for (bool zly : {false, true}) {
      SCOPED_TRACE(std::string(p.nazwa) + (zly ? " (fault)" : " (valid)"));
      TearDown();
      SetUp();
      if (p.plyta) Plyta();
      else Rama();
      EXPECT_EQ(P().TYL.ZapiszWszystkie(std::vector<TTypLinii>(1)), StanPliku::Ok);
      EXPECT_EQ(P().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>(1)), StanPliku::Ok);
      p.zapisz(zly);
      EXPECT_EQ(Kod(), KodKontroli::Poprawny);
      EXPECT_EQ(BylKomunikat(p.komunikat), zly);
      EXPECT_EQ(Istnieje(p.rozszerzenie), !zly);
    }
  }
}

// Continuous-load types that matter in a plate (kind 1) get the value 2 at
// 56 when it is 0, and the int32 at 48 cleared.
TEST_F(Kontrole, ContinuousLoadTypesOfAPlate) {
  Plyta();
  std::vector<TTypObcCiaglego> t(2);
  t[0].Rodzaj = TRodzajObcCiaglego::rcCiezar;
  t[0].P[1] = 5;
  t[1].Rodzaj = TRodzajObcCiaglego::rcSnieg;
  t[1].P[1] = 5;
  EXPECT_EQ(P().TYC.ZapiszWszystkie(t), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  t = Czytaj<TTypObcCiaglego>(P().TYC);
  EXPECT_EQ(t[0].P[1], 0);
  EXPECT_EQ(t[0].P[3], 2.0f);
  EXPECT_EQ(t[1].P[1], 5);
}

TEST_F(Kontrole, RigidAndFlexibleSupportWarns) {
  Rama();
  std::vector<TTypPodpory> typy(2);
  typy[0].Rodzaj = TRodzajPodpory::Sztywna;
  typy[1].Rodzaj = TRodzajPodpory::Sztywna;
  EXPECT_EQ(P().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  E().PodporyWezlow[1].Typ = 2;
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_FALSE(BylKomunikat("Układ podporowy sztywny i podatny"));
  typy[1].Rodzaj = TRodzajPodpory::Podatna;  // flexible in X and Z beside rigid ones
  EXPECT_EQ(P().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_TRUE(BylKomunikat("Układ podporowy sztywny i podatny"));
  // Per-case support changes make it expected.
  komunikaty_.clear();
  EXPECT_EQ(P().ZMP.ZapiszWszystkie(std::vector<TZmianaPodporWSchemacie>(1)), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_FALSE(BylKomunikat("Układ podporowy sztywny i podatny"));
}

TEST_F(Kontrole, SupportTextsBeyondTheModel) {
  Rama();
  TOpisPodpory a{}, b{};
  a.Wezel = 3;
  b.Wezel = 4;
  EXPECT_EQ(P().PTX.ZapiszWszystkie(std::vector<TOpisPodpory>{a}), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_FALSE(BylKomunikat("Zmieniono układ podporowy"));
  EXPECT_EQ(P().PTX.ZapiszWszystkie(std::vector<TOpisPodpory>{a, b}), StanPliku::Ok);
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_TRUE(BylKomunikat("Zmieniono układ podporowy"));
  EXPECT_EQ(P().PTX.LiczbaRekordow(), 1);
}

// The largest element sizes of a plate are raised, never lowered.
TEST_F(Kontrole, PlateElementSizes) {
  Plyta();
  H().OczkoX = 0.5f;
  H().OczkoY = 3.0f;
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_FLOAT_EQ(H().OczkoX, 1.0f);
  EXPECT_FLOAT_EQ(H().OczkoY, 3.0f);
}

// A minimum length of 0 reads as 0.01 m in models of plane elements, so a
// 5 cm bar there passes; in a bar model the same bar is too short.
TEST_F(Kontrole, MinimumLengthOfPlaneElementModels) {
  EXPECT_EQ(P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Obiektowy, 5)}), StanPliku::Ok);
  Wlasciwosci();
  Zapisz(10, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {1, 1, 0.05}}, {Pret(5, 7, 1, 0)},
         {Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)}, {Podpora(1, 1, {0, 1, 2}), Podpora(3, 1, {0, 1, 2})});
  SchematCiezaru();
  EXPECT_EQ(Kod(), KodKontroli::Poprawny);
  EXPECT_FLOAT_EQ(H().DlugoscMinimalna, 0.01f);
}

}  // namespace
}  // namespace qd6::edytor::test
