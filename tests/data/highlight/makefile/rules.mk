# A comment continued \
  on the next line
CC ?= gcc
CFLAGS := -O2 -DNAME="$(NAME)" -DQ=\"x\" \
	-Wall # trailing comment
LIBS += -lm
VERSION ::= 1.0
LATE :::= $(VERSION)
DATE != date +%F
HASH = a\#b don't
OBJECTS = $(patsubst %.c,%.o,$(wildcard src/*.c)) ${EXTRA} $(SRC:.c=.o)
$(prefix)_FLAGS = $(foreach d,$(DIRS),\
	-I$(d))
override export PATH := $(PATH):/opt/bin
export HOME
-include deps.mk
vpath %.h include

.PHONY: all clean
all: hello | build ; @echo done
hello.o hello:: hello.c $(HEADERS)
	@$(CC) $(CFLAGS) -o $@ $^ $< $(@D)
	-rm -f "$(TMP)" 'quoted $(X)' # shell comment
	for f in $(OBJECTS); do \
	  echo "$$f is \
	  still quoted"; done
	+$(MAKE) -C sub a#b
ifeq ($(DEBUG),1) # a comment after a directive
	echo still recipe
else ifneq (,$(findstring x,$(FLAGS)))
endif
	not a recipe after an assignment
define RECIPE =
	echo $(1) # shown when evaluated
define INNER
endef
quotes ' and " stay
endef
target: VAR = value
$(eval $(call RECIPE,x))
cost = $ 5 $$HOME
