/* The limit of reading dates: opens each file of a plan and reads exactly
 * the byte ranges that chronoscribe-cli read from it (bench_reading.sh takes
 * them from an strace of `chronoscribe-cli dates`), with as many threads as
 * chronoscribe reads with, then closes it. No parsing, no output: what is
 * left is the cost of the calls themselves.
 *
 *   read_limit PLAN [THREADS]
 *
 * A plan line is a path, a tab, then OFFSET:LENGTH ranges separated by
 * spaces. Exit status 1 when a file cannot be opened or read as far as the
 * plan says (the plan is then stale). */
#define _GNU_SOURCE
#include <fcntl.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

struct range {
    long long offset, length;
};

struct file {
    char *path;
    struct range *ranges;
    int count;
};

static struct file *files;
static int nfiles;
static atomic_int next_file;
static atomic_int failed;

static void read_file(const struct file *f, char *buffer, long long capacity)
{
    int fd = open(f->path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        atomic_store(&failed, 1);
        return;
    }
    for (int i = 0; i < f->count; ++i) {
        long long length = f->ranges[i].length < capacity ? f->ranges[i].length : capacity;
        if (pread(fd, buffer, (size_t)length, (off_t)f->ranges[i].offset) != length)
            atomic_store(&failed, 1);
    }
    close(fd);
}

static void *worker(void *unused)
{
    (void)unused;
    long long capacity = 64 << 20;
    char *buffer = malloc((size_t)capacity);
    if (!buffer) {
        atomic_store(&failed, 1);
        return NULL;
    }
    for (int i; (i = atomic_fetch_add(&next_file, 1)) < nfiles;)
        read_file(&files[i], buffer, capacity);
    free(buffer);
    return NULL;
}

static int load_plan(const char *path)
{
    FILE *plan = fopen(path, "r");
    if (!plan)
        return 0;
    char *line = NULL;
    size_t size = 0;
    int capacity = 0;
    while (getline(&line, &size, plan) > 0) {
        char *tab = strchr(line, '\t');
        if (!tab)
            continue;
        *tab = 0;
        if (nfiles == capacity) {
            capacity = capacity ? 2 * capacity : 1024;
            files = realloc(files, sizeof *files * (size_t)capacity);
        }
        struct file *f = &files[nfiles++];
        f->path = strdup(line);
        f->count = 0;
        f->ranges = NULL;
        int rangeCapacity = 0;
        for (char *p = tab + 1; *p && *p != '\n';) {
            char *end;
            long long offset = strtoll(p, &end, 10);
            if (*end != ':')
                break;
            long long length = strtoll(end + 1, &end, 10);
            if (f->count == rangeCapacity) {
                rangeCapacity = rangeCapacity ? 2 * rangeCapacity : 8;
                f->ranges = realloc(f->ranges, sizeof *f->ranges * (size_t)rangeCapacity);
            }
            f->ranges[f->count++] = (struct range){offset, length};
            p = end;
            while (*p == ' ')
                ++p;
        }
    }
    free(line);
    fclose(plan);
    return 1;
}

int main(int argc, char **argv)
{
    if (argc < 2 || !load_plan(argv[1])) {
        fprintf(stderr, "usage: read_limit PLAN [THREADS]\n");
        return 2;
    }
    long threads = argc > 2 ? atol(argv[2]) : sysconf(_SC_NPROCESSORS_ONLN);
    if (threads > nfiles)
        threads = nfiles;
    if (threads < 1)
        threads = 1;
    pthread_t *ids = calloc((size_t)threads, sizeof *ids);
    /* The calling thread reads too, as chronoscribe's does when it has one photo. */
    for (long i = 1; i < threads; ++i)
        pthread_create(&ids[i], NULL, worker, NULL);
    worker(NULL);
    for (long i = 1; i < threads; ++i)
        pthread_join(ids[i], NULL);
    free(ids);
    return atomic_load(&failed) ? 1 : 0;
}
