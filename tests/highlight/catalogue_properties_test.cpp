// Each catalogue class against its entry: the attributes it registers, the published property of
// each (by the accessor of that name) and the order of its attribute table, which is the entry's.
// The table below is the entries' attribute lists; LISTED marks an attribute no property publishes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "highlight/highlighterlist.h"
#include "highlight/lang/adsp21xx.h"
#include "highlight/lang/asm.h"
#include "highlight/lang/awk.h"
#include "highlight/lang/baan.h"
#include "highlight/lang/batch.h"
#include "highlight/lang/cache.h"
#include "highlight/lang/clipper.h"
#include "highlight/lang/cpm.h"
#include "highlight/lang/cpp.h"
#include "highlight/lang/css.h"
#include "highlight/lang/dfm.h"
#include "highlight/lang/dml.h"
#include "highlight/lang/fortran.h"
#include "highlight/lang/foxpro.h"
#include "highlight/lang/galaxy.h"
#include "highlight/lang/general.h"
#include "highlight/lang/gwscript.h"
#include "highlight/lang/hc11.h"
#include "highlight/lang/html.h"
#include "highlight/lang/idl.h"
#include "highlight/lang/ini.h"
#include "highlight/lang/inno.h"
#include "highlight/lang/java.h"
#include "highlight/lang/javascript.h"
#include "highlight/lang/kix.h"
#include "highlight/lang/m3.h"
#include "highlight/lang/modelica.h"
#include "highlight/lang/msg.h"
#include "highlight/lang/pascal.h"
#include "highlight/lang/perl.h"
#include "highlight/lang/php.h"
#include "highlight/lang/progress.h"
#include "highlight/lang/python.h"
#include "highlight/lang/sdd.h"
#include "highlight/lang/sml.h"
#include "highlight/lang/sql.h"
#include "highlight/lang/tcltk.h"
#include "highlight/lang/unreal.h"
#include "highlight/lang/vb.h"
#include "highlight/lang/vbscript.h"
#include "highlight/lang/xml.h"

namespace vor {
namespace {

// Holds each highlighter class to a hand-written list of its attributes. An entry joins a class
// name, a function that reads the class's static attribute table, and one row per attribute with
// its name, its property and a way to call the accessor. The test creates a highlighter by class
// name, calls the accessors on it, and compares the entry twice: sorted, with the names the object
// registers, and in written order, with the class's table. Totals at both ends of the test notice
// entries or properties that vanish from the list.
struct TDocumentedAttribute {
    // The name as the attribute itself reports it, which may differ from the property:
    // InvalidAttri is "Illegal char" in one class and "Invalid symbol" in another. It is compared
    // exactly, case and blanks included. The view points at a string literal, so it stays valid
    // for the whole run.
    std::string_view name;
    // The accessor's name as text. For a published attribute the macro makes it from the same
    // token that makes the call, so text and call cannot drift apart. It is compared with the
    // property column of the class's own table.
    std::string_view property;
    // The accessor of that name; null for an attribute no property publishes.
    THighlighterAttributes* (*accessor)(const TCustomHighlighter&);
};

using TRows = std::vector<std::pair<std::string_view, std::string_view>>;

// The class is named in three ways here: as text for the registry, as a template argument for the
// table, and inside the accessors' casts. All three have to mean the same class; the compiler does
// not compare them.
struct TCatalogueEntry {
    // The key for the lookup among the registered classes, and also the trace text printed with a
    // failure.
    std::string_view className;
    // A plain function pointer lets entries for unrelated classes share one type: each class's
    // table may have a type of its own, and TableRows turns it into the common row list. The table
    // is read when the test calls this, not while the entries are being built.
    TRows (*tableRows)();
    // The order matters: it must be the order of the class's attribute table, not the alphabet.
    // TXMLHighlighter, for instance, begins with "Symbol" and ends with "Text".
    std::vector<TDocumentedAttribute> attributes;
};

// The (name, property) rows of the class's attribute table, in their order.
template <class Class>
TRows TableRows()
{
    // Only the name and the property are taken from a row, so whatever else a class's table holds
    // is not checked by this comparison.
    TRows rows;
    // The table is reached through the class alone, without an object, so this shows what the
    // class declares. What a created highlighter registers is read separately in the test. A class
    // without a kAttributes whose rows have a name and a property does not compile here.
    for (const auto& row : Class::kAttributes)
        rows.emplace_back(row.name, row.property);
    // The rows keep views of the table's text, not copies, so they rely on the table outliving
    // them.
    return rows;
}

// clang-format off
// NOLINTBEGIN(cppcoreguidelines-macro-usage): the accessor is named by the property's own name.
#define PUBLISHED(Class, Property, Name) \
    {Name, #Property, [](const TCustomHighlighter& h) { return static_cast<const Class&>(h).Property(); }}
// The null accessor is the mark the test looks for: the row still counts in both comparisons, but
// there is nothing to call and it adds nothing to the property total. PUBLISHED, by contrast,
// supplies a lambda that captures nothing, which is what lets it convert to the plain function
// pointer in the row. Its static_cast is not checked at run time, so the class given to the macro
// must be the class the entry's name creates.
#define LISTED(Name) {Name, "", nullptr}

// To add a class, write its text name, its TableRows instance and its attributes in table order,
// then raise both totals in the test. When copying an entry, change the class in each row as well:
// a row left with the old class still compiles and would cast the new object to the wrong type.
// Four rows are LISTED, the "Symbol" of TGalaxyHighlighter and of TDfmHighlighter and the "Null"
// and "Unknown word" of TADSP21xxHighlighter; the others are published.
const TCatalogueEntry kEntries[] = {
    {"TSQLHighlighter", &TableRows<TSQLHighlighter>, {
        PUBLISHED(TSQLHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TSQLHighlighter, DataTypeAttri, "Data type"),
        PUBLISHED(TSQLHighlighter, DefaultPackageAttri, "Default packages"),
        PUBLISHED(TSQLHighlighter, ExceptionAttri, "Exception"),
        PUBLISHED(TSQLHighlighter, FunctionAttri, "Function"),
        PUBLISHED(TSQLHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TSQLHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TSQLHighlighter, NumberAttri, "Number"),
        PUBLISHED(TSQLHighlighter, PLSQLAttri, "Reserved word (PL/SQL)"),
        PUBLISHED(TSQLHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TSQLHighlighter, SQLPlusAttri, "SQL*Plus command"),
        PUBLISHED(TSQLHighlighter, StringAttri, "String"),
        PUBLISHED(TSQLHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TSQLHighlighter, TableNameAttri, "Table name"),
        PUBLISHED(TSQLHighlighter, VariableAttri, "Variable"),
    }},
    {"TPasHighlighter", &TableRows<TPasHighlighter>, {
        PUBLISHED(TPasHighlighter, AsmAttri, "Assembler"),
        PUBLISHED(TPasHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TPasHighlighter, DirectiveAttri, "Preprocessor"),
        PUBLISHED(TPasHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TPasHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TPasHighlighter, NumberAttri, "Number"),
        PUBLISHED(TPasHighlighter, FloatAttri, "Float"),
        PUBLISHED(TPasHighlighter, HexAttri, "Hexadecimal"),
        PUBLISHED(TPasHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TPasHighlighter, StringAttri, "String"),
        PUBLISHED(TPasHighlighter, CharAttri, "Character"),
        PUBLISHED(TPasHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TCppHighlighter", &TableRows<TCppHighlighter>, {
        PUBLISHED(TCppHighlighter, AsmAttri, "Assembler"),
        PUBLISHED(TCppHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TCppHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TCppHighlighter, InvalidAttri, "Illegal char"),
        PUBLISHED(TCppHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TCppHighlighter, NumberAttri, "Number"),
        PUBLISHED(TCppHighlighter, CharAttri, "Character"),
        PUBLISHED(TCppHighlighter, FloatAttri, "Float"),
        PUBLISHED(TCppHighlighter, HexAttri, "Hexadecimal"),
        PUBLISHED(TCppHighlighter, OctalAttri, "Octal"),
        PUBLISHED(TCppHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TCppHighlighter, StringAttri, "String"),
        PUBLISHED(TCppHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TCppHighlighter, DirecAttri, "Preprocessor"),
    }},
    {"THTMLHighlighter", &TableRows<THTMLHighlighter>, {
        PUBLISHED(THTMLHighlighter, ASPAttri, "Asp"),
        PUBLISHED(THTMLHighlighter, CommentAttri, "Comment"),
        PUBLISHED(THTMLHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(THTMLHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(THTMLHighlighter, SpaceAttri, "Space"),
        PUBLISHED(THTMLHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(THTMLHighlighter, TextAttri, "Text"),
        PUBLISHED(THTMLHighlighter, UndefKeyAttri, "Unknown word"),
        PUBLISHED(THTMLHighlighter, ValueAttri, "Value"),
        PUBLISHED(THTMLHighlighter, AndAttri, "Escape ampersand"),
    }},
    {"TCssHighlighter", &TableRows<TCssHighlighter>, {
        PUBLISHED(TCssHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TCssHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TCssHighlighter, KeyAttri, "Key"),
        PUBLISHED(TCssHighlighter, NumberAttri, "Number"),
        PUBLISHED(TCssHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TCssHighlighter, StringAttri, "String"),
        PUBLISHED(TCssHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TVBHighlighter", &TableRows<TVBHighlighter>, {
        PUBLISHED(TVBHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TVBHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TVBHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TVBHighlighter, NumberAttri, "Number"),
        PUBLISHED(TVBHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TVBHighlighter, StringAttri, "String"),
        PUBLISHED(TVBHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TM3Highlighter", &TableRows<TM3Highlighter>, {
        PUBLISHED(TM3Highlighter, CommentAttri, "Comment"),
        PUBLISHED(TM3Highlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TM3Highlighter, KeyAttri, "Key"),
        PUBLISHED(TM3Highlighter, NumberAttri, "Number"),
        PUBLISHED(TM3Highlighter, PragmaAttri, "Preprocessor"),
        PUBLISHED(TM3Highlighter, ReservedAttri, "Reserved word"),
        PUBLISHED(TM3Highlighter, SpaceAttri, "Space"),
        PUBLISHED(TM3Highlighter, StringAttri, "String"),
        PUBLISHED(TM3Highlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TM3Highlighter, SyntaxErrorAttri, "SyntaxError"),
    }},
    {"TJavaHighlighter", &TableRows<TJavaHighlighter>, {
        PUBLISHED(TJavaHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TJavaHighlighter, DocumentAttri, "Documentation"),
        PUBLISHED(TJavaHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TJavaHighlighter, InvalidAttri, "Invalid symbol"),
        PUBLISHED(TJavaHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TJavaHighlighter, NumberAttri, "Number"),
        PUBLISHED(TJavaHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TJavaHighlighter, StringAttri, "String"),
        PUBLISHED(TJavaHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TRadUvieralHighlighter", &TableRows<TRadUvieralHighlighter>, {
        PUBLISHED(TRadUvieralHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TRadUvieralHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TRadUvieralHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TRadUvieralHighlighter, NumberAttri, "Number"),
        PUBLISHED(TRadUvieralHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TRadUvieralHighlighter, StringAttri, "String"),
        PUBLISHED(TRadUvieralHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TRadUvieralHighlighter, PreprocessorAttri, "Preprocessor"),
    }},
    {"TFortranHighlighter", &TableRows<TFortranHighlighter>, {
        PUBLISHED(TFortranHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TFortranHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TFortranHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TFortranHighlighter, NumberAttri, "Number"),
        PUBLISHED(TFortranHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TFortranHighlighter, StringAttri, "String"),
        PUBLISHED(TFortranHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TCPMHighlighter", &TableRows<TCPMHighlighter>, {
        PUBLISHED(TCPMHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TCPMHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TCPMHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TCPMHighlighter, NumberAttri, "Number"),
        PUBLISHED(TCPMHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TCPMHighlighter, SQLKeyAttri, "SQL keyword"),
        PUBLISHED(TCPMHighlighter, StringAttri, "String"),
        PUBLISHED(TCPMHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TCPMHighlighter, SpecialVarAttri, "Special variable"),
        PUBLISHED(TCPMHighlighter, SystemAttri, "System functions and variables"),
        PUBLISHED(TCPMHighlighter, VariableAttri, "Variable"),
    }},
    {"TUnrealHighlighter", &TableRows<TUnrealHighlighter>, {
        PUBLISHED(TUnrealHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TUnrealHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TUnrealHighlighter, InvalidAttri, "Illegal char"),
        PUBLISHED(TUnrealHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TUnrealHighlighter, NumberAttri, "Number"),
        PUBLISHED(TUnrealHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TUnrealHighlighter, StringAttri, "String"),
        PUBLISHED(TUnrealHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TUnrealHighlighter, DirecAttri, "Directive"),
    }},
    {"TIdlHighlighter", &TableRows<TIdlHighlighter>, {
        PUBLISHED(TIdlHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TIdlHighlighter, DatatypeAttri, "Data type"),
        PUBLISHED(TIdlHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TIdlHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TIdlHighlighter, NumberAttri, "Number"),
        PUBLISHED(TIdlHighlighter, PreprocessorAttri, "Preprocessor"),
        PUBLISHED(TIdlHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TIdlHighlighter, StringAttri, "String"),
        PUBLISHED(TIdlHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TMsgHighlighter", &TableRows<TMsgHighlighter>, {
        PUBLISHED(TMsgHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TMsgHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TMsgHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TMsgHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TMsgHighlighter, StringAttri, "String"),
        PUBLISHED(TMsgHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TMsgHighlighter, TerminatorAttri, "Terminator"),
    }},
    {"TProgressHighlighter", &TableRows<TProgressHighlighter>, {
        PUBLISHED(TProgressHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TProgressHighlighter, EventAttri, "Event"),
        PUBLISHED(TProgressHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TProgressHighlighter, IncludeAttri, "Include"),
        PUBLISHED(TProgressHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TProgressHighlighter, NonReservedKeyAttri, "Non-reserved keyword"),
        PUBLISHED(TProgressHighlighter, NumberAttri, "Number"),
        PUBLISHED(TProgressHighlighter, PreprocessorAttri, "Preprocessor"),
        PUBLISHED(TProgressHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TProgressHighlighter, DataTypeAttri, "Data type"),
        PUBLISHED(TProgressHighlighter, StringAttri, "String"),
        PUBLISHED(TProgressHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TGalaxyHighlighter", &TableRows<TGalaxyHighlighter>, {
        PUBLISHED(TGalaxyHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TGalaxyHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TGalaxyHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TGalaxyHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TGalaxyHighlighter, MessageAttri, "Message"),
        LISTED("Symbol"),
    }},
    {"TBaanHighlighter", &TableRows<TBaanHighlighter>, {
        PUBLISHED(TBaanHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TBaanHighlighter, DirectiveAttri, "Directive"),
        PUBLISHED(TBaanHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TBaanHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TBaanHighlighter, NumberAttri, "Number"),
        PUBLISHED(TBaanHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TBaanHighlighter, StringAttri, "String"),
        PUBLISHED(TBaanHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TBaanHighlighter, VariableAttri, "Variable"),
    }},
    {"TInnoHighlighter", &TableRows<TInnoHighlighter>, {
        PUBLISHED(TInnoHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TInnoHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TInnoHighlighter, InvalidAttri, "Illegal char"),
        PUBLISHED(TInnoHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TInnoHighlighter, NumberAttri, "Number"),
        PUBLISHED(TInnoHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TInnoHighlighter, StringAttri, "String"),
        PUBLISHED(TInnoHighlighter, ConstantAttri, "Directive"),
        PUBLISHED(TInnoHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TInnoHighlighter, ParameterAttri, "Preprocessor"),
        PUBLISHED(TInnoHighlighter, SectionAttri, "Section"),
    }},
    {"TIniHighlighter", &TableRows<TIniHighlighter>, {
        PUBLISHED(TIniHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TIniHighlighter, TextAttri, "Text"),
        PUBLISHED(TIniHighlighter, SectionAttri, "Section"),
        PUBLISHED(TIniHighlighter, KeyAttri, "Key"),
        PUBLISHED(TIniHighlighter, NumberAttri, "Number"),
        PUBLISHED(TIniHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TIniHighlighter, StringAttri, "String"),
        PUBLISHED(TIniHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TDfmHighlighter", &TableRows<TDfmHighlighter>, {
        PUBLISHED(TDfmHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TDfmHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TDfmHighlighter, KeyAttri, "Key"),
        PUBLISHED(TDfmHighlighter, NumberAttri, "Number"),
        PUBLISHED(TDfmHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TDfmHighlighter, StringAttri, "String"),
        LISTED("Symbol"),
    }},
    {"TSMLHighlighter", &TableRows<TSMLHighlighter>, {
        PUBLISHED(TSMLHighlighter, CharacterAttri, "Character"),
        PUBLISHED(TSMLHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TSMLHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TSMLHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TSMLHighlighter, NumberAttri, "Number"),
        PUBLISHED(TSMLHighlighter, OperatorAttri, "Operator"),
        PUBLISHED(TSMLHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TSMLHighlighter, StringAttri, "String"),
        PUBLISHED(TSMLHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TSMLHighlighter, SyntaxErrorAttri, "SyntaxError"),
    }},
    {"TModelicaHighlighter", &TableRows<TModelicaHighlighter>, {
        PUBLISHED(TModelicaHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TModelicaHighlighter, DirectiveAttri, "Directive"),
        PUBLISHED(TModelicaHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TModelicaHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TModelicaHighlighter, NumberAttri, "Number"),
        PUBLISHED(TModelicaHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TModelicaHighlighter, StringAttri, "String"),
        PUBLISHED(TModelicaHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TDmlHighlighter", &TableRows<TDmlHighlighter>, {
        PUBLISHED(TDmlHighlighter, FormAttri, "Form"),
        PUBLISHED(TDmlHighlighter, BlockAttri, "Block"),
        PUBLISHED(TDmlHighlighter, KeyAttri, "Key"),
        PUBLISHED(TDmlHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TDmlHighlighter, QualiAttri, "Qualifier"),
        PUBLISHED(TDmlHighlighter, FunctionAttri, "Function"),
        PUBLISHED(TDmlHighlighter, VariableAttri, "Variable"),
        PUBLISHED(TDmlHighlighter, SpecialAttri, "Special variable"),
        PUBLISHED(TDmlHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TDmlHighlighter, NumberAttri, "Number"),
        PUBLISHED(TDmlHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TDmlHighlighter, StringAttri, "String"),
        PUBLISHED(TDmlHighlighter, SymbolAttri, "Symbol"),
    }},
    {"THC11Highlighter", &TableRows<THC11Highlighter>, {
        PUBLISHED(THC11Highlighter, CommentAttri, "Comment"),
        PUBLISHED(THC11Highlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(THC11Highlighter, InvalidAttri, "Illegal char"),
        PUBLISHED(THC11Highlighter, KeyAttri, "Reserved word"),
        PUBLISHED(THC11Highlighter, NumberAttri, "Number"),
        PUBLISHED(THC11Highlighter, SpaceAttri, "Space"),
        PUBLISHED(THC11Highlighter, StringAttri, "String"),
        PUBLISHED(THC11Highlighter, SymbolAttri, "Symbol"),
        PUBLISHED(THC11Highlighter, DirecAttri, "Preprocessor"),
    }},
    {"TAsmHighlighter", &TableRows<TAsmHighlighter>, {
        PUBLISHED(TAsmHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TAsmHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TAsmHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TAsmHighlighter, NumberAttri, "Number"),
        PUBLISHED(TAsmHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TAsmHighlighter, StringAttri, "String"),
        PUBLISHED(TAsmHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TADSP21xxHighlighter", &TableRows<TADSP21xxHighlighter>, {
        PUBLISHED(TADSP21xxHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TADSP21xxHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TADSP21xxHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TADSP21xxHighlighter, NumberAttri, "Number"),
        PUBLISHED(TADSP21xxHighlighter, RegisterAttri, "Register"),
        PUBLISHED(TADSP21xxHighlighter, ConditionAttri, "Condition"),
        PUBLISHED(TADSP21xxHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TADSP21xxHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TADSP21xxHighlighter, StringAttri, "String"),
        LISTED("Null"),
        LISTED("Unknown word"),
    }},
    {"TSDDHighlighter", &TableRows<TSDDHighlighter>, {
        PUBLISHED(TSDDHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TSDDHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TSDDHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TSDDHighlighter, DatatypeAttri, "Data type"),
        PUBLISHED(TSDDHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TSDDHighlighter, NumberAttri, "Number"),
        PUBLISHED(TSDDHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TFoxproHighlighter", &TableRows<TFoxproHighlighter>, {
        PUBLISHED(TFoxproHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TFoxproHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TFoxproHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TFoxproHighlighter, NumberAttri, "Number"),
        PUBLISHED(TFoxproHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TFoxproHighlighter, StringAttri, "String"),
        PUBLISHED(TFoxproHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TCacheHighlighter", &TableRows<TCacheHighlighter>, {
        PUBLISHED(TCacheHighlighter, ClassAttri, "Class"),
        PUBLISHED(TCacheHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TCacheHighlighter, FunctionAttri, "Function"),
        PUBLISHED(TCacheHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TCacheHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TCacheHighlighter, NumberAttri, "Number"),
        PUBLISHED(TCacheHighlighter, PreprocesorAttri, "Direction"),
        PUBLISHED(TCacheHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TCacheHighlighter, StringAttri, "String"),
        PUBLISHED(TCacheHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TCacheHighlighter, IndirectAttri, "Indirect"),
        PUBLISHED(TCacheHighlighter, LabelAttri, "Label"),
        PUBLISHED(TCacheHighlighter, MacroAttri, "Macro"),
        PUBLISHED(TCacheHighlighter, UserFunctionAttri, "User functions"),
        PUBLISHED(TCacheHighlighter, EmbededSQLandHTMLAttri, "Embedded SQL"),
        PUBLISHED(TCacheHighlighter, EmbededTextAttri, "Embedded text"),
    }},
    {"TCACHighlighter", &TableRows<TCACHighlighter>, {
        PUBLISHED(TCACHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TCACHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TCACHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TCACHighlighter, NumberAttri, "Number"),
        PUBLISHED(TCACHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TCACHighlighter, StringAttri, "String"),
        PUBLISHED(TCACHighlighter, OperatorAttri, "Operator"),
        PUBLISHED(TCACHighlighter, DirecAttri, "Preprocessor"),
    }},
    {"TGWScriptHighlighter", &TableRows<TGWScriptHighlighter>, {
        PUBLISHED(TGWScriptHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TGWScriptHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TGWScriptHighlighter, InvalidAttri, "Illegal char"),
        PUBLISHED(TGWScriptHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TGWScriptHighlighter, NumberAttri, "Number"),
        PUBLISHED(TGWScriptHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TGWScriptHighlighter, StringAttri, "String"),
        PUBLISHED(TGWScriptHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TTclTkHighlighter", &TableRows<TTclTkHighlighter>, {
        PUBLISHED(TTclTkHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TTclTkHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TTclTkHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TTclTkHighlighter, SecondKeyAttri, "Second reserved word"),
        PUBLISHED(TTclTkHighlighter, NumberAttri, "Number"),
        PUBLISHED(TTclTkHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TTclTkHighlighter, StringAttri, "String"),
        PUBLISHED(TTclTkHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TPythonHighlighter", &TableRows<TPythonHighlighter>, {
        PUBLISHED(TPythonHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TPythonHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TPythonHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TPythonHighlighter, NumberAttri, "Number"),
        PUBLISHED(TPythonHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TPythonHighlighter, StringAttri, "String"),
        PUBLISHED(TPythonHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TPerlHighlighter", &TableRows<TPerlHighlighter>, {
        PUBLISHED(TPerlHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TPerlHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TPerlHighlighter, InvalidAttri, "Illegal char"),
        PUBLISHED(TPerlHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TPerlHighlighter, NumberAttri, "Number"),
        PUBLISHED(TPerlHighlighter, OperatorAttri, "Operator"),
        PUBLISHED(TPerlHighlighter, PragmaAttri, "Pragma"),
        PUBLISHED(TPerlHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TPerlHighlighter, StringAttri, "String"),
        PUBLISHED(TPerlHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TPerlHighlighter, VariableAttri, "Variable"),
    }},
    {"TKixHighlighter", &TableRows<TKixHighlighter>, {
        PUBLISHED(TKixHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TKixHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TKixHighlighter, KeyAttri, "Key"),
        PUBLISHED(TKixHighlighter, MiscellaneousAttri, "Miscellaneous"),
        PUBLISHED(TKixHighlighter, NumberAttri, "Number"),
        PUBLISHED(TKixHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TKixHighlighter, StringAttri, "String"),
        PUBLISHED(TKixHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TKixHighlighter, VariableAttri, "Variable"),
    }},
    {"TBatHighlighter", &TableRows<TBatHighlighter>, {
        PUBLISHED(TBatHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TBatHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TBatHighlighter, KeyAttri, "Key"),
        PUBLISHED(TBatHighlighter, NumberAttri, "Number"),
        PUBLISHED(TBatHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TBatHighlighter, VariableAttri, "Variable"),
    }},
    {"TAWKHighlighter", &TableRows<TAWKHighlighter>, {
        PUBLISHED(TAWKHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TAWKHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TAWKHighlighter, InterFuncAttri, "Internal function"),
        PUBLISHED(TAWKHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TAWKHighlighter, NumberAttri, "Number"),
        PUBLISHED(TAWKHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TAWKHighlighter, StringAttri, "String"),
        PUBLISHED(TAWKHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TAWKHighlighter, SysVarAttri, "System value"),
    }},
    {"TXMLHighlighter", &TableRows<TXMLHighlighter>, {
        PUBLISHED(TXMLHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TXMLHighlighter, ProcessingInstructionAttri, "Processing Instruction"),
        PUBLISHED(TXMLHighlighter, DocTypeAttri, "DOCTYPE Section"),
        PUBLISHED(TXMLHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TXMLHighlighter, ElementAttri, "Element Name"),
        PUBLISHED(TXMLHighlighter, AttributeAttri, "Attribute Name"),
        PUBLISHED(TXMLHighlighter, NamespaceAttributeAttri, "Namespace Attribute Name"),
        PUBLISHED(TXMLHighlighter, AttributeValueAttri, "Attribute Value"),
        PUBLISHED(TXMLHighlighter, NamespaceAttributeValueAttri, "Namespace Attribute Value"),
        PUBLISHED(TXMLHighlighter, EntityRefAttri, "Entity Reference"),
        PUBLISHED(TXMLHighlighter, CDATAAttri, "CDATA Section"),
        PUBLISHED(TXMLHighlighter, SpaceAttri, "Whitespace"),
        PUBLISHED(TXMLHighlighter, TextAttri, "Text"),
    }},
    {"TVBScriptHighlighter", &TableRows<TVBScriptHighlighter>, {
        PUBLISHED(TVBScriptHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TVBScriptHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TVBScriptHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TVBScriptHighlighter, NumberAttri, "Number"),
        PUBLISHED(TVBScriptHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TVBScriptHighlighter, StringAttri, "String"),
        PUBLISHED(TVBScriptHighlighter, SymbolAttri, "Symbol"),
    }},
    {"TPHPHighlighter", &TableRows<TPHPHighlighter>, {
        PUBLISHED(TPHPHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TPHPHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TPHPHighlighter, InvalidSymbolAttri, "Invalid symbol"),
        PUBLISHED(TPHPHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TPHPHighlighter, NumberAttri, "Number"),
        PUBLISHED(TPHPHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TPHPHighlighter, StringAttri, "String"),
        PUBLISHED(TPHPHighlighter, SymbolAttri, "Symbol"),
        PUBLISHED(TPHPHighlighter, VariableAttri, "Variable"),
    }},
    {"TJScriptHighlighter", &TableRows<TJScriptHighlighter>, {
        PUBLISHED(TJScriptHighlighter, CommentAttri, "Comment"),
        PUBLISHED(TJScriptHighlighter, IdentifierAttri, "Identifier"),
        PUBLISHED(TJScriptHighlighter, KeyAttri, "Reserved word"),
        PUBLISHED(TJScriptHighlighter, NonReservedKeyAttri, "Non-reserved keyword"),
        PUBLISHED(TJScriptHighlighter, EventAttri, "Event"),
        PUBLISHED(TJScriptHighlighter, NumberAttri, "Number"),
        PUBLISHED(TJScriptHighlighter, SpaceAttri, "Space"),
        PUBLISHED(TJScriptHighlighter, StringAttri, "String"),
        PUBLISHED(TJScriptHighlighter, SymbolAttri, "Symbol"),
    }},
};
// clang-format on

#undef PUBLISHED
#undef LISTED
// NOLINTEND(cppcoreguidelines-macro-usage)

bool LessIgnoringCase(const std::string& x, const std::string& y)
{
    // A shorter name that begins a longer one sorts first, so "Reserved word" comes before
    // "Reserved word (PL/SQL)". Case has to be ignored to match the list's own order: "Space"
    // comes before "SQL*Plus command" because p is less than q, while a plain byte comparison
    // would put the capital Q before the small p and turn the two round.
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char a, char b) {
        // tolower is defined only for values of unsigned char and EOF. Where char is signed, a
        // byte above 127 would arrive as a negative number without the cast. The comparison is
        // strict, as std::sort requires: two names that differ only in case count as equal, and
        // neither is less than the other.
        return std::tolower(static_cast<unsigned char>(a)) < std::tolower(static_cast<unsigned char>(b));
    });
}

TEST(CatalogueProperties, EveryClassPublishesItsEntrysAttributes)
{
    // This counts the table above, not the registry, so a newly registered class does not raise it
    // by itself; its entry is added by hand and the number with it. It is an EXPECT, so a wrong
    // count is reported and the entries are still checked. Without it a deleted entry would go
    // unnoticed, as the loop visits only what is listed.
    EXPECT_EQ(std::size(kEntries), 41U);  // every class but the HP48 one, whose attributes are its own
    // Counts the published attributes over all the entries, so it lives outside the loop and is
    // compared once at the end.
    std::size_t properties = 0;
    for (const TCatalogueEntry& entry : kEntries) {
        // The checks below are the same lines for each class; the trace adds the class name to any
        // failure inside this turn of the loop and is dropped when the turn ends.
        SCOPED_TRACE(entry.className);
        // Looking the class up by its text name also proves that it is registered under exactly
        // that name. Including its header, which the accessors need anyway, would not show that.
        const THighlighterClass* highlighterClass = HighlighterClasses().Find(entry.className);
        // The pointer is used on the next line, so the test cannot go on without it. A failed
        // ASSERT leaves the whole test, not just this entry: the classes after it are not looked
        // at and the property total is not compared.
        ASSERT_NE(highlighterClass, nullptr);
        // Each entry gets a highlighter of its own, so the attributes read below are those the
        // class sets up on creation, before any text or setting has touched it. The accessors
        // return pointers that are used only while this object is in scope.
        const auto h = highlighterClass->Create();

        // The names as the object lists them, in the list's order. They are left unsorted on
        // purpose: sorting them too would hide a list that had lost its order.
        std::vector<std::string> registered;
        // The same names from the entry. They are copied into strings of their own because they
        // get sorted, while the entry is const and its order is still needed for the table.
        std::vector<std::string> documented;
        // The entry's rows in their written order, in the same type TableRows returns, so that the
        // two can be compared whole.
        TRows rows;
        // Walks the list by index from 0 up to the count. An attribute registered beyond the
        // entry's makes this vector longer and so fails the comparison below, even though no
        // accessor leads to it.
        for (int i = 0; i < h->AttributeCount(); ++i)
            registered.push_back(h->AttributeAt(i)->Name());
        // One pass serves three checks: it fills the names to sort, fills the rows to keep in
        // order, and tries the accessor of each published attribute.
        for (const TDocumentedAttribute& a : entry.attributes) {
            // Both vectors are filled before the accessor is looked at, so a LISTED attribute is
            // still expected in the object's list and in the class's table.
            documented.emplace_back(a.name);
            // An attribute with no property keeps its place in the rows; leaving it out would
            // shift those after it and break the comparison with the table.
            rows.emplace_back(a.name, a.property);
            // Calling a null function pointer is undefined, so this has to come before the call.
            // For TGalaxyHighlighter it skips the sixth row, "Symbol", and the entry adds five to
            // the total.
            if (a.accessor == nullptr)
                continue;
            // Counted before the accessor is tried, so the total speaks of what the entries
            // publish, not of how the checks turned out.
            ++properties;
            // The cast inside the accessor is sound because this object was created from the class
            // the entry names. The call goes through the public accessor, so one that was wired to
            // another attribute shows up in the name check below.
            const THighlighterAttributes* attribute = a.accessor(*h);
            // The next check reads through this pointer, so a null has to end the test here. The
            // property is added to the message because the trace gives only the class.
            ASSERT_NE(attribute, nullptr) << a.property;
            // Catches two accessors that were swapped, which the list comparison cannot see: if
            // CommentAttri returned the "String" attribute, the set of registered names would be
            // unchanged. Being an EXPECT, it lets the remaining attributes of the class be checked
            // as well.
            EXPECT_EQ(attribute->Name(), a.name) << a.property;
        }
        // The list holds exactly the documented attributes, sorted by name as it keeps them ...
        std::sort(documented.begin(), documented.end(), LessIgnoringCase);
        // Equality of the vectors covers length, content and order at once, so a missing
        // attribute, an extra one, a misspelt name and a wrongly sorted list all fail. For
        // TBatHighlighter both sides read Comment, Identifier, Key, Number, Space, Variable. Only
        // the copy of the names was sorted; rows still has the written order for the table.
        EXPECT_EQ(registered, documented);
        // ... and the table declares them in the entry's order, each with the entry's property.
        EXPECT_EQ(entry.tableRows(), rows);
    }
    // The 41 entries hold 380 attributes, four of them LISTED, which leaves 376. The total guards
    // against an edit that drops a property from an entry and from the class alike: the
    // comparisons for that class would still agree with each other, but this number would not.
    // Adding or removing a published attribute means changing it too. It is reached only when no
    // ASSERT has ended the test earlier.
    EXPECT_EQ(properties, 376U);
}

}  // namespace
}  // namespace vor
