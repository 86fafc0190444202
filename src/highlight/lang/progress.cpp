/*
 * Splits Progress 4GL text into coloured tokens, one token for each NextToken call. In the normal
 * state the character at the position picks a routine from kDispatch; while a comment, an include,
 * a preprocessor reference or a continued preprocessor line is open, range_ sends the call to that
 * construct's continuation routine instead. The constructor fills keywords_ from four word lists,
 * using the same hash by which WordProc later looks words up. What crosses from line to line is
 * range_ and the depth counter that belongs to it: RangeState packs the two into one integer, and
 * SetRangeState must unpack that integer before scanning resumes at a line out of sequence.
 */
#include "highlight/lang/progress.h"

#include <memory>
#include <string_view>

#include "base/color.h"
#include "highlight/keywords.h"
#include "highlight/packedrange.h"

namespace vor {

namespace {

using enum TProgressTokenKind;
using enum TProgressRange;

// Words run over these, so a hyphenated name is one word.
constexpr TCharTable kWordChars = CharsOf("-") | kFamilyIdentifierChars;

// Letters of either case → 1..26, digits → 27..36, '_' → 37, '-' → 38.
constexpr TLetterValues kHashValues = [] {
    // One table serves both the bucket hash and the comparison in WordProc, so words that differ
    // only in letter case land in the same bucket and match there. Characters not set below keep
    // the value 0.
    TLetterValues values{};
    for (int c = 0; c < 26; ++c) {
        values[static_cast<std::size_t>('a' + c)] = static_cast<std::uint8_t>(c + 1);
        values[static_cast<std::size_t>('A' + c)] = static_cast<std::uint8_t>(c + 1);
    }
    // Digits go on where the letters end: 'z' is 26, '0' is 27 and '9' is 36, so no digit compares
    // equal to a letter.
    for (int c = 0; c < 10; ++c)
        values[static_cast<std::size_t>('0' + c)] = static_cast<std::uint8_t>(c + 27);
    // A further word character would need a value of its own, from 39 up. Two characters sharing a
    // value would make different words compare equal, as the two cases of a letter do on purpose.
    values['_'] = 37;
    values['-'] = 38;
    return values;
}();

// Buckets run from 0 to 1023. The four lists hold well over 1024 words, so some buckets hold
// several and a lookup has to compare the text too.
constexpr int kKeywordBuckets = 1024;

// The bucket of the word at `p`, and its length.
int KeywordBucket(const char* p, std::int32_t& length) noexcept
{
    // "do" gives 3 * 4 + 15 = 27, and so does "cr" with 3 * 3 + 18: a reserved word and an event
    // in one bucket, told apart only by the comparison in WordProc.
    std::uint32_t hash = 0;  // wraps; the bucket is its remainder by a power of two
    length = 0;
    // The end is found by character, not by a length passed in, so the text at `p` must be
    // followed by a character outside kWordChars. Callers get the word's extent through `length`;
    // it is 0 if the first character is no word character.
    for (; kWordChars[static_cast<unsigned char>(p[length])]; ++length)
        hash = 3 * hash + kHashValues[static_cast<unsigned char>(p[length])];
    return static_cast<int>(hash % kKeywordBuckets);
}

// 448 words.
constexpr std::string_view kReservedWords =
    "accum accumulate active-window add alias all alter ambig ambiguous analyze analyze-resume "
    "analyze-suspend and any apply as asc ascending assign at attr-space authorization auto-return avail "
    "available background before-hide begins bell between bin blank break btos by byte call can-do "
    "can-find case case-sensitive center centered check chr clear clipboard col colon color column "
    "column-label columns compiler control count-of cpstream create ctos current current-changed "
    "current-lang current-language current-window cursor database dataservers dbcodepage dbcollation "
    "dbname dbparam dbrestrictions dbtaskid dbtype dbversion dde deblank debug-list debugger decimals "
    "declare def default default-noxlate default-window define delete delimiter desc descending dict "
    "dictionary disable disconnect disp display distinct do dos down drop each editing else elseif enable "
    "encode end endif entry error-status escape etime except exclusive exclusive-lock exists export false "
    "fetch field fields file-info file-information fill find find-case-sensitive find-global "
    "find-next-occurrence find-prev-occurrence find-select find-wrap-around first first-of focus font "
    "font-based-grid for form format frame frame-col frame-db frame-down frame-field frame-file "
    "frame-index frame-line frame-name frame-row frame-val frame-value from from-chars from-pixels "
    "gateways get-byte get-codepages get-collations get-key-value getbyte glob global global-define go-on "
    "go-pending grant graphic-edge group having header help hide if import in index indicator input "
    "input-output insert into is is-attr-space join kblabel key-code key-function key-label keycode "
    "keyfunction keylabel keys keyword label last last-event last-key last-of lastkey ldbname leave "
    "library like line-count line-counter line-number listing locked long lookup machine-class map member "
    "memptr message message-lines mouse mpe new next next-prompt no no-attr-space no-error no-fill "
    "no-help no-hide no-label no-labels no-lock no-map no-message no-pause no-prefetch no-undo "
    "no-validate no-wait not null num-aliases num-dbs num-entries of off old on open opsys option or "
    "os-append os-command os-copy os-create-dir os-delete os-dir os-rename os2 os400 otherwise output "
    "overlay page page-bottom page-num page-number page-top param parameter pause pdbname persistent "
    "pixels preprocess privileges proc-handle proc-status process program-name progress prompt prompt-for "
    "promsgs propath proversion put put-byte put-key-value putbyte query query-tuning quit r-index "
    "rcode-information readkey recid record-length rectangle release repeat reposition retain retry "
    "return revert revoke run save schema scop scoped scoped-define screen screen-io screen-lines scroll "
    "sdbname search seek select self sequence session set setuserid share share-lock shared short "
    "show-stats skip some space status stream stream-io string-xref system-dialog table term terminal "
    "text text-cursor text-height text-seg-growth then this-procedure time title to top-only trans "
    "transaction trigger triggers trim true undefine underline undo unformatted union unique unix "
    "unless-hidden unsigned-short up update use-index use-revvideo use-underline user userid using "
    "v6frame value values view view-as vms wait-for web-context when where while window window-maximized "
    "window-minimized window-normal with work-table workfile write xcode xref yes _actailog _actbilog "
    "_actbuffer _actindex _actiofile _actiotype _actlock _actother _actpws _actrecord _actserver "
    "_actspace _actsummary _block _buffstatus _cbit _checkpoint _connect _control _db _dbstatus _dcm "
    "_field _field-trig _file _file-trig _filelist _index _index-field _license _list _lock _lockreq "
    "_logging _memory _msg _mstrblk _pcontrol _segments _sequence _serial-num _servers _startup _trace "
    "_trans _user _userio _userlock _view _view-col _view-ref";
// 752 words.
constexpr std::string_view kNonReservedKeywords =
    "abs absolute accelerator across add-events-procedure add-first add-last advise alert-box "
    "allow-replication ansi-only anywhere append appl-alert appl-alert-boxes application as-cursor "
    "ask-overwrite attachment auto-endkey auto-end-key auto-go auto-indent auto-resize auto-zap "
    "available-formats average avg backwards base-key batch batch-mode bgc bgcolor binary bind-where "
    "block-iteration-display border-bottom border-bottom-chars border-bottom-pixels border-left "
    "border-left-chars border-left-pixels border-right border-right-chars border-right-pixels border-top "
    "border-top-chars border-top-pixels both bottom box box-select box-selectable browse browse-header "
    "btn-down-arrow btn-left-arrow btn-right-arrow btn-up-arrow buffer buffer-chars buffer-compare "
    "buffer-copy buffer-lines button buttons cache cache-size cancel-break cancel-button can-query "
    "can-set caps cdecl character_length charset checked clear-select clear-selection code codepage "
    "codepage-convert col-of colon-align colon-aligned color-table column-bgcolor column-dcolor "
    "column-fgcolor column-font column-label-bgcolor column-label-dcolor column-label-fgcolor "
    "column-label-font column-of column-scrolling com1 com2 com3 com4 com5 com6 com7 com8 com9 combo-box "
    "command complete com-self con connect connected constrained contains contents context context-popup "
    "control-container convert convert-3d-colors convert-to-offset count cpcase cpcoll cpinternal cplog "
    "cpprint cprcodein cprcodeout cpterm crc-value create-control create-result-list-entry "
    "create-test-file current_date current-column current-iteration current-result-row "
    "current-row-modified current-value cursor-char cursor-line cursor-offset data-entry-return data-type "
    "date-format day db-references dcolor dde-error dde-id dde-item dde-name dde-topic debug "
    "default-button default-extension defined delete-current-row delete-selected-row delete-selected-rows "
    "deselect-focused-row deselect-rows deselect-selected-row design-mode dialog-box dialog-help dir "
    "disabled display-message display-type drag-enabled drop-down drop-down-list dump dynamic echo edge "
    "edge-chars edge-pixels edit-can-undo editor edit-undo empty end-key entered eq error error-col "
    "error-column error-row events event-type exp expand extended extent external extract "
    "fetch-selected-row fgc fgcolor file filename file-name file-offset file-type filled fill-in filters "
    "first-child first-column first-proc first-procedure first-server first-tab-item fixed-only "
    "focused-row font-table force-file foreground forwards frame-spacing frame-x frame-y frequency "
    "from-current full-height full-height-chars full-height-pixels full-pathname full-width "
    "full-width-chars full-width-pixels function ge get-blue get-blue-value get-char-property get-double "
    "get-dynamic get-file get-float get-green get-green-value get-iteration get-license get-long "
    "get-message get-number get-pointer-value get-red get-red-value get-repositioned-row get-selected "
    "get-selected-widget get-short get-signature get-size get-string get-tab-item get-text-height "
    "get-text-height-chars get-text-height-pixels get-text-width get-text-width-chars "
    "get-text-width-pixels get-unsigned-short grayed grid-factor-h grid-factor-horizontal grid-factor-v "
    "grid-factor-vertical grid-set grid-snap grid-unit-height grid-unit-height-chars "
    "grid-unit-height-pixels grid-unit-width grid-unit-width-chars grid-unit-width-pixels grid-visible gt "
    "height height-chars height-pixels help-context hidden horizontal hwnd image image-down "
    "image-insensitive image-size image-size-chars image-size-pixels image-up immediate-display "
    "indexed-reposition index-hint info information init initial initial-dir initial-filter initiate "
    "inner inner-chars inner-lines insert-backtab insert-file insert-row insert-string insert-tab "
    "internal-entries is-lead-byte is-row-selected is-selected item items-per-row join-by-sqldb "
    "keep-frame-z-order keep-messages keep-tab-order key keyword-all label-bgc label-bgcolor label-dc "
    "label-dcolor label-fgc label-fgcolor label-font label-pfc label-pfcolor labels languages large "
    "large-to-small last-child last-proc last-procedure last-server last-tab-item lc le leading "
    "left-aligned left-trim length line list-events list-items list-query-attrs list-set-attrs "
    "list-widgets load load-control loadcontrols load-icon load-image load-image-down "
    "load-image-insensitive load-image-up load-mouse-pointer load-small-icon log-id lookahead lower lpt0 "
    "lpt1 lpt2 lpt3 lpt4 lpt5 lpt6 lpt7 lpt8 lpt9 lt manual-highlight margin-extra margin-height "
    "margin-height-chars margin-height-pixels margin-width margin-width-chars margin-width-pixels matches "
    "max max-chars max-data-guess max-height max-height-chars max-height-pixels maximize maximum max-rows "
    "max-size max-value max-width max-width-chars max-width-pixels memory menu menubar menu-bar menu-item "
    "menu-key menu-mouse message-area message-area-font message-line min min-height min-height-chars "
    "min-height-pixels minimum min-size min-value min-width min-width-chars min-width-pixels mod modified "
    "modulo month mouse-pointer movable move-after move-after-tab-item move-before move-before-tab-item "
    "move-column move-to-bottom move-to-eof move-to-top multiple multiple-key multitasking-interval "
    "must-exist name native ne new-row next-column next-sibling next-tab-item next-value no-apply "
    "no-assign no-bind-where no-box no-column-scrolling no-convert no-current-value no-debug no-drag "
    "no-echo no-focus no-index-hint no-join-by-sqldb no-lookahead no-return-value no-row-markers "
    "no-scrolling no-separate-connection no-separators no-underline no-word-wrap num-buttons num-columns "
    "num-copies numeric numeric-format num-formats num-items num-iterations num-lines num-locked-columns "
    "num-messages num-results num-selected num-selected-rows num-selected-widgets num-tabs num-to-retain "
    "octet_length ok ok-cancel on-frame on-frame-border ordinal orientation os-drives os-error os-getenv "
    "outer outer-join override owner paged page-size page-width parent partial-key pascal pathname pfc "
    "pfcolor pinnable pixels-per-col pixels-per-column pixels-per-row popup-menu popup-only position "
    "precision preselect prev prev-column prev-sibling prev-tab-item primary printer-control-handle "
    "printer-name printer-port printer-setup private-data prn procedure progress-source proxy put-double "
    "put-float put-long put-short put-string put-unsigned-short query-off-end question radio-buttons "
    "radio-set random raw-transfer read-file read-only real recursive refresh refreshable remote "
    "remove-events-list replace replace-selection-text replication-create replication-delete "
    "replication-write request resizable resize retry-cancel return-inserted returns return-to-start-dir "
    "return-value right-aligned right-trim round row row-markers row-of rule rule-row rule-y save-file "
    "screen-value scrollable scrollbar-h scrollbar-horizontal scroll-bars scrollbar-v scrollbar-vertical "
    "scroll-delta scrolled-row-pos scrolled-row-position scroll-horiz-value scrolling scroll-offset "
    "scroll-to-current-row scroll-to-item scroll-to-selected-row scroll-vert-value se-check-pools section "
    "se-enable-off se-enable-on selectable selected selected-items select-focused-row selection-end "
    "selection-list selection-start selection-text select-next-row select-prev-row "
    "select-repositioned-row select-row send sensitive se-num-pools separate-connection separators server "
    "set-blue set-blue-value set-break set-cell-focus set-contents set-dynamic set-green set-green-value "
    "set-leakpoint set-pointer-value set-property set-red set-red-value set-repositioned-row "
    "set-selection set-size set-wait-state se-use-message side-label-handle side-labels silent simple "
    "single size size-chars size-pixels slider smallint sort source sql sqrt start status-area "
    "status-area-font status-bar stdcall stenciled stopped stored-procedure string sub-average sub-count "
    "sub-max sub-maximum sub-menu sub-menu-help sub-min sub-minimum substitute substr substring sub-total "
    "subtype sum suppress-warnings system-alert-boxes system-help tab-position target temp-dir "
    "temp-directory temp-table terminate text-selected three-d through thru tic-marks time-source "
    "title-bgc title-bgcolor title-dc title-dcolor title-fgc title-fgcolor title-font today toggle-box "
    "tool-bar tooltip tooltips top topic to-rowid total trailing trunc truncate type unbuffered unique-id "
    "unload upper use use-dict-exps use-filename use-text v6display validate validate-condition "
    "validate-message valid-event valid-handle var variable vertical virtual-height virtual-height-chars "
    "virtual-height-pixels virtual-width virtual-width-chars virtual-width-pixels visible wait warning "
    "weekday widget-enter widget-leave widget-pool width width-chars width-pixels window-name "
    "window-state window-system word-wrap x x-of y year year-offset yes-no yes-no-cancel y-of";
// 220 words.
constexpr std::string_view kEvents =
    "abort any-key any-printable append-line backspace back-tab block blue bottom-column break-line bs "
    "cancel cancel-move cancel-pick cancel-resize choices choose close compile container-event copy cr "
    "ctrl-alt-del ctrl-break ctrl-g ctrl-j ctrl-l cursor-down cursor-left cursor-right cursor-up cut "
    "data-refresh-line data-refresh-page dde-notify default-action default-pop-up del del-char "
    "delete-char delete-character delete-column delete-end-line delete-field delete-line delete-word "
    "del-line deselect deselect-extend deselection deselection-extend dismiss-menu dos-end down-arrow "
    "editor-backtab editor-tab empty-selection end-box-selection end-error endkey end-move end-resize "
    "end-search enter enter-menubar erase esc execute exit ff find-next find-previous focus-in formfeed "
    "forward get go goto help-key home horiz-end horiz-home horiz-scroll-drag ins ins-char insert-column "
    "insert-field insert-field-data insert-field-label insert-here insert-mode ins-line iteration-changed "
    "left left-arrow left-end left-mouse-click left-mouse-dblclick left-mouse-down left-mouse-up lf "
    "line-del line-down line-erase linefeed line-ins line-left line-right line-up main-menu menu-drop "
    "middle-mouse-click middle-mouse-dblclick middle-mouse-down middle-mouse-up mouse-extend-click "
    "mouse-extend-dblclick mouse-extend-down mouse-extend-drag mouse-extend-up mouse-menu-click "
    "mouse-menu-dblclick mouse-menu-down mouse-menu-drag mouse-menu-up mouse-move mouse-move-click "
    "mouse-move-dblclick mouse-move-down mouse-move-drag mouse-move-up mouse-select-click "
    "mouse-select-dblclick mouse-select-down mouse-select-drag mouse-select-up move new-line next-error "
    "next-frame next-page next-scrn next-word object off-end off-home open-line-above options out-of-data "
    "page-down page-erase page-left page-right page-right-text page-up parent-window-close paste pgdn "
    "pgup pick pick-area pick-both popup-menu-key prev-frame prev-page prev-scrn prev-word recall red "
    "remove reports reset resume-display right right-arrow right-end right-mouse-click "
    "right-mouse-dblclick right-mouse-down right-mouse-up row-display row-entry row-leave save-as "
    "scrollbar-drag scroll-left scroll-mode scroll-notify scroll-right select-extend selection "
    "selection-extend settings shift-tab start-box-selection start-extend-box-selection start-move "
    "start-resize start-search stop stop-display tab top-column u1 u10 u2 u3 u4 u5 u6 u7 u8 u9 unix-end "
    "up-arrow value-changed white window-close window-resized window-restored";
// 17 words.
constexpr std::string_view kDataTypes =
    "char character com-handle date dec decimal double float handle int integer log logical raw rowid "
    "widget widget-handle";

// Shows preprocessor lines, preprocessor references, numbers, a comment, and words from the
// reserved, non-reserved and data type lists. "input-output" and "no-undo" also show hyphenated
// names coloured as one word.
constexpr std::string_view kSample =
    "&scoped-define FirstChar 65\n"
    "&scoped-define LastChar 90\n"
    "\n"
    "def var i as int no-undo.\n"
    "def var s as char no-undo.\n"
    "\n"
    "function GetRandomChar returns char (input SomeValue as int):\n"
    "  return chr(random({&FirstChar}, {&LastChar})).\n"
    "end.\n"
    "\n"
    "procedure RandomChars:\n"
    "  define input-output parameter cChars as char no-undo.\n"
    "  cChars = cChars + GetRandomChar(1).\n"
    "end.\n"
    "\n"
    "do i = 1 to 10: /* ten characters */\n"
    "  run RandomChars(input-output s).\n"
    "end.\n"
    "display s.\n";

// IdentifierChars is the set KeywordBucket scans by, so the published idea of a word includes the
// hyphen just as the scanner's does.
constexpr THighlighterInfo kInfo{.LanguageName = "Progress",
                                 .DefaultFilter = "Progress Files (*.w,*.p,*.i)|*.w;*.p;*.i",
                                 .SampleSource = kSample,
                                 .IdentifierChars = kWordChars,
                                 .FilterStoredWhenChanged = true,
                                 .Comments = {"", "/*", "*/"}};

}  // namespace

constexpr TProgressHighlighter::TDispatchTable TProgressHighlighter::kDispatch = [] {
    // The family table has to come first: the assignments below overwrite single entries of it,
    // and a later assignment to the same character wins.
    TDispatchTable t = FamilyDispatch(&TProgressHighlighter::WordProc, &TProgressHighlighter::UnknownProc);
    t.routines['\n'] = &TProgressHighlighter::UnknownProc;
    t.routines['\r'] = &TProgressHighlighter::UnknownProc;
    t.routines['"'] = &TProgressHighlighter::StringProc;
    t.routines['\''] = &TProgressHighlighter::StringProc;
    // This entry applies wherever '&' is met in the normal state, not only at the start of a line.
    // The '&' of "{&Name}" does not get here, because BraceProc takes it along with the brace.
    t.routines['&'] = &TProgressHighlighter::PreprocessorLineProc;
    // '-' is listed although it is a word character: at the start of a token it is a symbol,
    // inside a word WordProc runs over it. So "a-b" is one word, while in "a -b" the hyphen stands
    // alone.
    for (const char c : std::string_view("()*+-.:<=>@[]^"))
        t.routines[static_cast<unsigned char>(c)] = &TProgressHighlighter::SymbolProc;
    t.routines['/'] = &TProgressHighlighter::SlashProc;
    // A digit at the start of a token begins a number, yet digits may follow inside a word, as in
    // "com1" or "os2".
    for (char c = '0'; c <= '9'; ++c)
        t.routines[static_cast<unsigned char>(c)] = &TProgressHighlighter::NumberProc;
    t.routines['{'] = &TProgressHighlighter::BraceProc;
    return t;
}();

TProgressHighlighter::TProgressHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngProgressNormal)
{
    // Called for the words of the lists with the token kind of their list. The bucket comes from
    // KeywordBucket, as in WordProc; if the two sides hashed differently, words would be stored
    // where no lookup finds them.
    const auto enter = [this](TCustomHighlighter*, std::string_view word, int kind) {
        std::int32_t length = 0;
        // Only the bucket matters here, and `length` is dropped. KeywordBucket reads on from
        // word.data() without regard to the view's size, so it relies on the separator after the
        // word in the list, or on the literal's terminator after the last one.
        const int bucket = KeywordBucket(word.data(), length);
        // The entry gets its own copy of the word, and its ownership passes to keywords_.
        keywords_.AddEntry(bucket, std::make_unique<TVorHashEntry>(std::string(word), kind));
    };
    // Built from the same table that KeywordBucket stops by, so that both agree on where a
    // hyphenated entry ends.
    const TVorCharSet wordChars = CharSetOf(kWordChars);
    // The token kind is stored as the entry's integer kind, and WordProc casts it back. Moving a
    // word to another list is therefore enough to change its colour.
    ForEachKeyword(static_cast<int>(tokKeyword), kReservedWords, wordChars, enter, this);
    ForEachKeyword(static_cast<int>(tokNonReservedKeyword), kNonReservedKeywords, wordChars, enter, this);
    ForEachKeyword(static_cast<int>(tokEvent), kEvents, wordChars, enter, this);
    ForEachKeyword(static_cast<int>(tokDatatype), kDataTypes, wordChars, enter, this);
}

// --- Token protocol ---------------------------------------------------------------------------------

void TProgressHighlighter::NextToken()
{
    // Set before a routine moves run_, so the token is the text between the two.
    // IncludeContinuation also compares against it to see whether it has taken anything yet.
    tokenPos_ = run_;
    // An open construct must be continued before the dispatch table is consulted, or a quote or a
    // keyword inside a comment would be scanned as a token of its own.
    switch (range_) {
    case rngProgressInclude:
        IncludeContinuation();
        break;
    case rngProgressPreprocessorLine:
        PreprocessorLineContinuation();
        break;
    case rngProgressPreprocessorRef:
        PreprocessorRefContinuation();
        break;
    case rngProgressComment:
        CommentContinuation();
        break;
    default:
        Dispatch();
    }
}

std::int32_t TProgressHighlighter::RangeState() const
{
    // Lines that end in the same construct but at different depths must give different values,
    // since the number of closers still needed differs.
    const auto state = static_cast<std::int32_t>(range_);
    switch (range_) {
    case rngProgressInclude:
        return PackRange(state, includeDepth_);
    case rngProgressPreprocessorRef:
        return PackRange(state, preprocessorDepth_);
    case rngProgressComment:
        // Two open comments give 2 * 65536 + 4 = 131076, and one gives 65540.
        return PackRange(state, commentDepth_);
    // The normal state and a continued preprocessor line do not nest, so their value is the bare
    // state, 0 or 2.
    default:
        return state;
    }
}

void TProgressHighlighter::SetRangeState(std::int32_t value)
{
    // The inverse of RangeState: the state decides which counter receives the depth, so it has to
    // be unpacked first.
    range_ = static_cast<TProgressRange>(PackedState(value));
    // Cleared before the switch so that only the counter of the restored construct can be
    // non-zero, and nothing is left from the line scanned before.
    commentDepth_ = includeDepth_ = preprocessorDepth_ = 0;
    const std::int32_t depth = PackedDepth(value);
    switch (range_) {
    case rngProgressInclude:
        includeDepth_ = depth;
        break;
    case rngProgressPreprocessorRef:
        preprocessorDepth_ = depth;
        break;
    case rngProgressComment:
        commentDepth_ = depth;
        break;
    // No depth to restore: the counters stay 0 in the states that do not nest.
    default:
        break;
    }
}

void TProgressHighlighter::ResetRangeState()
{
    // The state and its counters are reset together, as for text that begins outside every
    // construct.
    range_ = rngProgressNormal;
    commentDepth_ = includeDepth_ = preprocessorDepth_ = 0;
}

bool TProgressHighlighter::Close(std::int32_t& depth)
{
    // Takes the counter by reference, so comments, includes and preprocessor references share one
    // rule. From depth 2 the first closer leaves 1 and returns false; the second leaves 0, sets
    // the normal state and returns true.
    if (depth > 1) {
        --depth;
        return false;
    }
    depth = 0;  // a restored range without a depth closes at its first closer
    range_ = rngProgressNormal;
    return true;
}

// --- Scanner routines ---------------------------------------------------------------------------------

void TProgressHighlighter::WordProc()
{
    // KeywordBucket measures the word while hashing it, so the line is run over once for both.
    // run_ stays at the word's start until the lookup is done, because the comparison reads the
    // text from there.
    std::int32_t length = 0;
    const int bucket = KeywordBucket(line_ + run_, length);
    // The comparison goes through kHashValues, the table behind the hash. "DEF" and "def" both
    // reach bucket 3 * (3 * 4 + 5) + 6 = 57 and then match the same entry.
    const TVorHashEntry* keyword = FindInChain(keywords_, bucket, line_ + run_, length,
                                               [](std::string_view w, const char* c) { return SameValues(w, c, kHashValues); });
    // The kind stored by the constructor tells the four lists apart; a word in none of them is a
    // plain identifier.
    tokenKind_ = keyword ? static_cast<TProgressTokenKind>(keyword->Kind()) : tokIdentifier;
    run_ += length;
}

void TProgressHighlighter::NumberProc()
{
    // Only digits are taken, without sign, point or exponent: "-1.5" becomes the symbol '-', the
    // number 1, the symbol '.' and the number 5.
    tokenKind_ = tokNumber;
    SkipChars(kDigits);
}

// No escapes: a string ends at the next quote of its kind, or with the line.
void TProgressHighlighter::StringProc()
{
    // range_ is left alone, so a string that is still open at the line's end does not go on: the
    // next line begins in the normal state.
    tokenKind_ = tokString;
    // Remembered because both kinds of quote come here, and the other kind is ordinary text
    // inside: "it's" in double quotes is one string.
    const char quote = line_[run_];
    ++run_;
    // The end is tested before the character is read, so an unclosed string stops at the line's
    // end.
    while (!IsEnd(run_) && line_[run_] != quote)
        ++run_;
    // The loop stops either at the closing quote or at the end of the line; only the quote is
    // stepped over, so run_ never passes the end.
    if (!IsEnd(run_))
        ++run_;
}

void TProgressHighlighter::PreprocessorLineProc()
{
    // Reached only from the normal state, which PreprocessorLineRest relies on: it sets the
    // continued state but never clears it.
    tokenKind_ = tokPreprocessor;
    PreprocessorLineRest();
}

void TProgressHighlighter::PreprocessorLineContinuation()
{
    // Position 0 means a new line has begun, so the tilde of the line before is used up and this
    // line must end in one of its own to go on. At the end of the line that had the tilde, run_ is
    // not 0 and the state survives for the next line.
    if (run_ == 0)
        range_ = rngProgressNormal;
    // For an empty line the state is already normal here, so an empty line ends the continuation.
    // This also keeps PreprocessorLineRest from being called on a line without characters.
    if (IsEnd(run_)) {
        EndOfLineProc();
        return;
    }
    tokenKind_ = tokPreprocessor;
    PreprocessorLineRest();
}

void TProgressHighlighter::PreprocessorLineRest()
{
    // The whole rest is one token, quotes and comment openers included.
    run_ = lineLength_;
    // Needs a line of at least one character: one caller stands on the '&', the other has ruled
    // out the line's end. The tilde must be the very last character; with a space behind it the
    // line does not go on.
    if (line_[lineLength_ - 1] == '~')
        range_ = rngProgressPreprocessorLine;
}

void TProgressHighlighter::SlashProc()
{
    // A slash that opens no comment is an ordinary operator.
    if (Char(run_ + 1) != '*') {
        SymbolProc();
        return;
    }
    tokenKind_ = tokComment;
    // Set before scanning, because CommentScan runs only while this is the state. If the comment
    // closes on the same line, Close sets it back to normal.
    range_ = rngProgressComment;
    commentDepth_ = 1;
    run_ += 2;
    CommentScan();
}

void TProgressHighlighter::CommentContinuation()
{
    // CommentScan would take nothing here and leave an empty token. The state is kept, so an empty
    // line inside a comment does not end it.
    if (IsEnd(run_)) {
        EndOfLineProc();
        return;
    }
    tokenKind_ = tokComment;
    CommentScan();
}

void TProgressHighlighter::CommentScan()
{
    while (!IsEnd(run_) && range_ == rngProgressComment) {
        if (Current() == '*' && Char(run_ + 1) == '/') {
            run_ += 2;
            Close(commentDepth_);
        } else if (Current() == '/' && Char(run_ + 1) == '*') {
            run_ += 2;
            RaiseDepth(commentDepth_);
        } else {
            ++run_;
        }
    }
}

void TProgressHighlighter::BraceProc()
{
    // The character after the brace decides: "{&Name}" is a preprocessor reference, "{file.i}" an
    // include, and something like "{1}" leaves the brace as an unknown token.
    const unsigned char next = Char(run_ + 1);
    // Points at the counter of the construct chosen below, so one loop serves both kinds and an
    // unfinished one leaves its depth where its continuation routine looks for it.
    std::int32_t* depth = nullptr;
    TProgressRange open = rngProgressNormal;
    if (next == '&') {
        tokenKind_ = tokPreprocessor;
        depth = &preprocessorDepth_;
        open = rngProgressPreprocessorRef;
    } else if (kAsciiLetters[next] || next == '_') {
        tokenKind_ = tokInclude;
        depth = &includeDepth_;
        open = rngProgressInclude;
    } else {
        UnknownProc();
        return;
    }
    *depth = 1;
    // The opening brace is already counted as depth 1 and must be stepped over, or the loop would
    // count it again.
    ++run_;
    // Takes the reference with its closing brace as one token: in "{&a{b}}" the depth goes 1, 2,
    // 1, 0 over seven characters. The state stays normal when it closes on this line.
    while (*depth > 0) {
        if (IsEnd(run_)) {
            // Only an unfinished reference changes the state. The depth reached so far stays in
            // its counter, and the next call goes to the continuation routine, which first reports
            // the line's end.
            range_ = open;
            return;
        }
        if (Current() == '{')
            RaiseDepth(*depth);
        else if (Current() == '}')
            --*depth;
        ++run_;
    }
}

// The closing brace of a continued include reference is a token of its own, as its opening brace
// and those of the first line are part of theirs; braces nest on every line.
void TProgressHighlighter::IncludeContinuation()
{
    // Leaves state and depth as they are, so an include may run over empty lines.
    if (IsEnd(run_)) {
        EndOfLineProc();
        return;
    }
    tokenKind_ = tokInclude;
    // An inner '}' only lowers the depth, since Close returns false for it, and the loop goes on
    // past it as part of the include.
    for (; !IsEnd(run_); ++run_) {
        if (Current() == '{')
            RaiseDepth(includeDepth_);
        else if (Current() == '}' && Close(includeDepth_)) {
            // Close has already made the state normal here. If the brace is the first character of
            // this token, stopping before it would yield an empty token, so it is taken at once.
            if (run_ == tokenPos_)
                UnknownProc();  // nothing of the reference is left before the brace
            // Otherwise run_ stays on the brace: for "b.i}" this token is "b.i", and the next call
            // dispatches on '}' in the normal state.
            return;
        }
    }
}

void TProgressHighlighter::PreprocessorRefContinuation()
{
    // As in the other continuations, the line's end comes first, because the loop below would
    // otherwise leave an empty token.
    if (IsEnd(run_)) {
        EndOfLineProc();
        return;
    }
    tokenKind_ = tokPreprocessor;
    // Close ends the loop by making the state normal. A '}' that closes only an inner reference
    // lowers the depth and scanning goes on.
    while (!IsEnd(run_) && range_ == rngProgressPreprocessorRef) {
        if (Current() == '{')
            RaiseDepth(preprocessorDepth_);
        else if (Current() == '}')
            Close(preprocessorDepth_);
        // Runs for the closing brace as well, so unlike in a continued include that brace belongs
        // to the token.
        ++run_;
    }
}

void TProgressHighlighter::SymbolProc()
{
    // One character at a time: "<=" becomes two symbol tokens. SlashProc also relies on this for a
    // slash that opens no comment.
    tokenKind_ = tokSymbol;
    ++run_;
}

void TProgressHighlighter::UnknownProc() { CharTokenProc(tokUnknown); }

}  // namespace vor
