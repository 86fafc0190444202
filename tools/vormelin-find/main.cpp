// vormelin-find: Find in Files from the command line, the same search as the editor's panel.
//   vormelin-find [-F] [-i] [-w] [-c] PATTERN FILE...      lines of each file that match
//   vormelin-find [-F] [-i] [-w] -r [-n GLOBS] PATTERN FOLDER
// Prints FILE:LINE:TEXT for each matching line, or with -c the number of matching lines.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/filesearch.h"

namespace {

int Usage()
{
    std::fputs("usage: vormelin-find [-F] [-i] [-w] [-c] [-r] [-n GLOBS] PATTERN PATH...\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    vor::TFileSearchQuery query;
    query.RegularExpression = true;
    query.CaseSensitive = true;
    bool count = false;
    bool recursive = false;
    std::string globs;
    int i = 1;
    for (; i < argc && argv[i][0] == '-' && argv[i][1] != '\0'; ++i) {
        const std::string option = argv[i];
        if (option == "-F")
            query.RegularExpression = false;
        else if (option == "-i")
            query.CaseSensitive = false;
        else if (option == "-w")
            query.WholeWords = true;
        else if (option == "-c")
            count = true;
        else if (option == "-r")
            recursive = true;
        else if (option == "-n" && i + 1 < argc)
            globs = argv[++i];
        else
            return Usage();
    }
    if (argc - i < 2)
        return Usage();
    query.Text = argv[i++];
    vor::TFileSearcher searcher(query);
    if (searcher.Error()) {
        std::fprintf(stderr, "vormelin-find: %s at %d\n", searcher.Error()->Message.c_str(), searcher.Error()->Offset + 1);
        return 2;
    }
    static char buffer[1 << 20];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    long long total = 0;
    const auto searchOne = [&](const std::string& path) {
        long long lines = 0;
        const vor::TFileSearchOutcome outcome = searcher.SearchFile(path, [&](const vor::TFileSearchHit& hit) {
            ++lines;
            // The line's bytes as they are, as grep prints them.
            if (!count)
                std::printf("%s:%lld:%.*s\n", path.c_str(), static_cast<long long>(hit.Line),
                            static_cast<int>(hit.Bytes.size()), hit.Bytes.data());
        });
        if (outcome == vor::TFileSearchOutcome::fsTooComplex)
            std::fprintf(stderr, "vormelin-find: %s: the pattern is too complex for this text\n", path.c_str());
        if (count)
            std::printf("%lld\n", lines);
        total += lines;
    };
    const std::atomic<bool> stop{false};
    for (; i < argc; ++i) {
        if (!recursive) {
            searchOne(argv[i]);
            continue;
        }
        // Each file's lines gathered on the thread that searches it, printed in the files' order.
        const std::vector<std::string> files = vor::FilesIn(argv[i], vor::SplitNamePatterns(globs), stop);
        std::vector<std::string> output(files.size());
        std::atomic<long long> lines{0};
        vor::SearchFilesInParallel(
            files, query, stop,
            [&](std::size_t file, const vor::TFileSearchHit& hit) {
                ++lines;
                output[file] += files[file];
                output[file] += ':';
                output[file] += std::to_string(hit.Line);
                output[file] += ':';
                output[file] += hit.Bytes;
                output[file] += '\n';
            },
            [&](std::size_t file, vor::TFileSearchOutcome outcome) {
                if (outcome == vor::TFileSearchOutcome::fsTooComplex)
                    std::fprintf(stderr, "vormelin-find: %s: the pattern is too complex for this text\n",
                                 files[file].c_str());
            });
        for (const std::string& text : output)
            std::fwrite(text.data(), 1, text.size(), stdout);
        total += lines;
    }
    return total > 0 ? 0 : 1;
}
